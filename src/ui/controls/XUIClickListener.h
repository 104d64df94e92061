#pragma once

#include "engine/events/Handlers.h"

namespace XFrameWork {

// A light click source: a click that may not stray far from its press, and a long click while held.
class XUIClickListener : public Engine::Component,
                         public Engine::PointerClickHandler,
                         public Engine::PointerDownHandler,
                         public Engine::PointerUpHandler,
                         public Engine::PointerExitHandler {
 public:
  using VoidDelegate = Engine::Callback<void(Engine::Handle<Engine::SceneObject>)>;

  static Engine::Handle<XUIClickListener> Get(Engine::SceneObject& object);

  // False while a drag of the same object is under way.
  bool CheckValid() const;
  // Whether a click at that screen point lies close enough to the press.
  bool CheckDistance(float x, float y) const;
  // onClick, or onLongClick when there is no onClick.
  void ExecuteClick(std::shared_ptr<Engine::PointerEvent> eventData);

  void OnPointerClick(Engine::PointerEvent& eventData) override;
  void OnPointerDown(Engine::PointerEvent& eventData) override;
  void OnPointerUp(Engine::PointerEvent& eventData) override;
  void OnPointerExit(Engine::PointerEvent& eventData) override;
  void OnUpdate() override;
  void OnDisable() override;

  static void Describe(Engine::Class<XUIClickListener, Engine::Component>& c);

  VoidDelegate onClick;
  VoidDelegate onPointerUp;
  VoidDelegate onPointerDown;
  VoidDelegate onLongClick;
  bool longPressRepeat = false;
  // Seconds of game time; 0 or less for no long click.
  float longPressThreshold = 0;
  bool isPointerDown = false;
  // Game time of the press, or of the last repeated long click.
  float pointerDownTime = 0;
  bool bLongClick = false;
  // Screen pixels.
  Engine::Vector2 startPos;
  // Pixels between press and click; negative for no limit.
  float clickDisLimit = -1;

 private:
  void Call(const VoidDelegate& handler);
  void LongClick();
};

}  // namespace XFrameWork
