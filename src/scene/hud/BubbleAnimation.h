#pragma once

#include "engine/gfx/Camera.h"
#include "engine/ui/RectTransform.h"

namespace XFrameWork {

// A speech bubble over a hero, kept inside the screen, with a pointer that leans towards the hero. Its
// template sets it up; it runs by itself.
class BubbleAnimation : public Engine::Component {
 public:
  void Init(const Engine::Handle<Engine::Transform>& heroTran, const Engine::Handle<Engine::Camera>& uiCamera,
            const Engine::Handle<Engine::Camera>& sceneCamera, Engine::Vector3 offset);

  void OnEnable() override { Place(); }
  void OnStart() override;
  void OnUpdate() override { Place(); }

  static void Describe(Engine::Class<BubbleAnimation, Engine::Component>& c);

  Engine::Handle<Engine::Transform> mHeroTran;
  Engine::Handle<Engine::Camera> mUiCamera;
  Engine::Handle<Engine::Camera> mSceneCamera;
  // Only x and y count.
  Engine::Vector3 mOffset{0};
  // The pointer, at "angleRoot/angle".
  Engine::Handle<Engine::Transform> mAngle;
  Engine::Vector3 mAngleDefaultPos{0};
  // Bounds of the pointer's x, in the bubble's units.
  float mAngleMax = 224;
  float mAngleMin = 14;
  bool mWithinWin = true;

 private:
  // Screen pixels between the bubble and the edge of the screen.
  static constexpr float kMargin = 20;
  // From the bubble's left edge to the pointer's tip.
  static constexpr float kPointerInset = 15;

  void SetUp();
  void Place();
  void PlacePointer(float leaning, float width);

  float mAngleHeight = 0;
  Engine::Handle<Engine::RectTransform> mCacheRect;
};

}  // namespace XFrameWork
