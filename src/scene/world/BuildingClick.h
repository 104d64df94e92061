#pragma once

#include "engine/anim/Tween.h"
#include "engine/events/Handlers.h"

namespace XFrameWork {

// Squeezes a building while it is pressed, bounces it back on release, and reports a click, unless the
// pointer was dragged farther than `ignoreDestance` first.
class BuildingClick : public Engine::Component,
                      public Engine::PointerDownHandler,
                      public Engine::PointerUpHandler,
                      public Engine::PointerClickHandler,
                      public Engine::BeginDragHandler,
                      public Engine::DragHandler,
                      public Engine::EndDragHandler {
 public:
  enum class CTClickStyle { None, ScaleInOut };
  using OnClick = Engine::Callback<void(Engine::Handle<Engine::SceneObject>)>;

  static Engine::Handle<BuildingClick> Get(Engine::SceneObject& go);

  void excuteClick();

  void OnPointerDown(Engine::PointerEvent& event) override;
  void OnPointerUp(Engine::PointerEvent& event) override;
  void OnPointerClick(Engine::PointerEvent& event) override;
  void OnBeginDrag(Engine::PointerEvent& event) override;
  void OnDrag(Engine::PointerEvent& event) override;
  void OnEndDrag(Engine::PointerEvent& /*event*/) override {}
  void OnDestroy() override;

  static void Describe(Engine::Class<BuildingClick, Engine::Component>& c);

  CTClickStyle clickStyle = CTClickStyle::ScaleInOut;
  OnClick ClickDelegate;
  // Seconds of the squeeze; the bounce takes as long, in two halves.
  float clickScaleTime = 0.12f;
  float clickScaleVal = 0.95f;
  float clickScaleUp = 1.02f;
  // Screen pixels.
  float ignoreDestance = 20;
  bool isPointDown = false;

 private:
  void Bounce();

  std::shared_ptr<Engine::Sequence> seq;
  Engine::TweenPtr tween;
  Engine::Vector2 mBeginDragPos{0};
  bool mIsClickBuild = true;
};

}  // namespace XFrameWork
