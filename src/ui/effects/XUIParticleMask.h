#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace XFrameWork {

// Clips its object's renderer to the scroll views around it, by writing a world rectangle to "_MinX",
// "_MinY", "_MaxX" and "_MaxY" of the renderer's own materials.
class XUIParticleMask final : public Engine::Component {
 public:
  // Both reach the active particle systems from that object down. The first gives a mask to those without.
  static void AddParticleMask(const Engine::Handle<Engine::SceneObject>& object);
  static void ChangeAllRect(const Engine::Handle<Engine::SceneObject>& object);

  // Finds the views anew, and writes the materials.
  void MaskRenderRect();
  // Takes that rectangle as it is, and writes nothing.
  void ChangeRenderRect(const Engine::Handle<Engine::RectTransform>& rect);

  void OnStart() override { MaskRenderRect(); }
  void OnUpdate() override;

  static void Describe(Engine::Class<XUIParticleMask, Engine::Component>& c);

  // Seconds between looks at where the views are.
  float tickRefreshTime = 0.1f;

 private:
  // One axis of the rectangle, in world units.
  struct Extent {
    void Narrow(float from, float to);
    bool IsNear(const Extent& other) const;

    float min = -10;
    float max = 10;
    bool isClipped = false;
  };

  bool IsFullyClipped() const { return mX.isClipped && mY.isClipped; }
  // False for a view that does not clip.
  bool ClipBy(const Engine::Handle<Engine::RectTransform>& view);
  void WriteMaterials();

  Extent mX, mY;
  Extent mWrittenX, mWrittenY;
  // Innermost first.
  std::vector<Engine::Handle<Engine::RectTransform>> mRectTransformList;
  float mTickTime = 0;
};

}  // namespace XFrameWork
