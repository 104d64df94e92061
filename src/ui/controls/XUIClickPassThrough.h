#pragma once

#include "engine/ui/Graphic.h"

namespace XFrameWork {

// An invisible hit area that never takes the pointer, so that touches reach what lies under it, and still
// tells its object's click listener when a touch begins on it as the top-most hit. Touches only: the mouse is
// not looked at.
class XUIClickPassThrough : public Engine::Graphic {
 public:
  bool Raycast(Engine::Vector2 screenPoint, const Engine::Handle<Engine::Camera>& camera) const override;
  void OnUpdate() override;

  static void Describe(Engine::Class<XUIClickPassThrough, Engine::Graphic>& c);

  // The last raycast test hit it; the event system's tests set it as well.
  mutable bool isRaycasted = false;
  // Only its own test may report a hit.
  bool isRaycastTesting = false;
  Engine::Vector3 touchPosition;

 private:
  void TestTouch(Engine::Vector2 position);
};

}  // namespace XFrameWork
