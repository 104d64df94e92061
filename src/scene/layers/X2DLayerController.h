#pragma once

#include "engine/gfx/SpriteRenderer.h"
#include "scene/cameras/X2DCameraController.h"

namespace XFrameWork {

// A parallax layer, whose edges meet the view's when the camera reaches the map's. It can repeat a strip of
// sprites sideways.
class X2DLayerController final : public Engine::Component {
 public:
  void OnStart() override;
  void OnLateUpdate() override;

  static void Describe(Engine::Class<X2DLayerController, Engine::Component>& c);

  // Gives the camera, the design size, the map size and the scale. The layer rests while its touchMove is
  // off.
  Engine::Handle<X2DCameraController> CT2DCameraCtrl;
  bool initLoop = false;
  // World units for a pixel; the sizes are in pixels.
  float PixelsPerUnit = 0.01f;
  int DesignWidth = 1080;
  int DesignHeight = 1920;
  int MapWidth = 3000;
  int MapHeight = 3000;
  float layerWidth = 3000;
  float layerHeight = 3000;
  float layerLoopWidth = 1666;
  std::vector<Engine::Handle<Engine::SpriteRenderer>> layerSprites;

 private:
  void AdoptController();
  float MoveRate(float layer, int design, int map) const;
  void BuildStrip();
  void ArrangeStrip(float cameraX);

  Engine::Handle<Engine::Camera> mSceneCamera;
  Engine::Vector3 mLayerCurPos;
  Engine::Vector2 mMoveRate;
  bool mIsLoopLayer = false;
  // One repetition, and the camera travel that shifts the view by one.
  float mLoopWidth = 24;
  float mMoveWidth = 24;
  float mCurCenterPosX = 0;
  // The side of the centre on which the second repetition lies: +1 or -1.
  float mChangeSpriteToward = 1;
  std::vector<Engine::Handle<Engine::Transform>> mLeftSprites;
  std::vector<Engine::Handle<Engine::Transform>> mRightSprites;
};

}  // namespace XFrameWork
