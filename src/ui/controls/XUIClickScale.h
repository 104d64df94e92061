#pragma once

#include "engine/anim/Tween.h"
#include "engine/events/Handlers.h"

namespace XFrameWork {

// A press-and-release scale for an object whose click listener is on.
class XUIClickScale : public Engine::Component,
                      public Engine::PointerDownHandler,
                      public Engine::PointerUpHandler {
 public:
  static Engine::Handle<XUIClickScale> Get(Engine::SceneObject& object);

  // A rest scale of the scripts' own, which creation then keeps.
  void SetOriginScaleX(bool bSet, float scaleX);
  bool CheckValid() const;

  void OnPointerDown(Engine::PointerEvent& eventData) override;
  void OnPointerUp(Engine::PointerEvent& eventData) override;
  void OnCreate() override;
  void OnDestroy() override;

  static void Describe(Engine::Class<XUIClickScale, Engine::Component>& c);

  // Seconds of game time.
  float clickScaleTime = 0.12f;
  float clickScaleDown = 0.95f;
  float clickScaleUp = 1.02f;
  float originScaleX = 1;
  Engine::TweenPtr seqUpTween;
  Engine::TweenPtr downTween;
  float setOriginScale = 1;
  bool bSetOriginScale = false;
};

}  // namespace XFrameWork
