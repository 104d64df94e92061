#pragma once

#include "engine/anim/Tween.h"
#include "engine/events/Handlers.h"
#include "ui/text/XUIText.h"

namespace XFrameWork {

// What a button shows while it is pressed and when it is let go.
enum class XUIButtonEffectType { None, Scale, Custom };

// The main button of windows: pointer handlers for the scripts, a press look, a hold-to-repeat press and the
// text of its labels. A click counts only when the release directly follows a plain press.
class XUIButton : public Engine::Component,
                  public Engine::PointerClickHandler,
                  public Engine::PointerMoveHandler,
                  public Engine::PointerDownHandler,
                  public Engine::PointerUpHandler,
                  public Engine::PointerEnterHandler,
                  public Engine::PointerExitHandler {
 public:
  using PointerHandler =
      Engine::Callback<void(Engine::Handle<Engine::SceneObject>, std::shared_ptr<Engine::PointerEvent>)>;
  using EffectHandler = Engine::Callback<void(Engine::Handle<Engine::SceneObject>, bool released)>;

  // The values of `buttonState`.
  static constexpr int kIdle = 0;
  static constexpr int kPressed = 1;
  static constexpr int kLongPress = 2;
  static constexpr int kLongPressDone = 3;
  static constexpr int kReleased = 4;

  static Engine::Handle<XUIButton> Get(Engine::SceneObject& object);

  const std::string& GetText() const { return mButtonText; }
  void SetText(std::string text);
  void SetUIText(const Engine::Handle<XUIText>& label) { uiText = label; }
  void AddUIText(const Engine::Handle<XUIText>& label);
  void SetEffectType(XUIButtonEffectType type) { effectType = type; }
  // Whatever the state.
  void ExecuteClick(std::shared_ptr<Engine::PointerEvent> eventData);

  bool IsPress() const { return _isPress; }
  void SetIsPress(bool isPress);
  int ButtonState() const { return _buttonState; }
  void SetButtonState(int state);

  void OnPointerClick(Engine::PointerEvent& eventData) override;
  void OnPointerMove(Engine::PointerEvent& eventData) override;
  void OnPointerDown(Engine::PointerEvent& eventData) override;
  void OnPointerUp(Engine::PointerEvent& eventData) override;
  void OnPointerEnter(Engine::PointerEvent& eventData) override;
  void OnPointerExit(Engine::PointerEvent& eventData) override;
  void OnCreate() override;
  void OnDisable() override;
  void OnDestroy() override;

  static void Describe(Engine::Class<XUIButton, Engine::Component>& c);

  // Local x scale at creation; every scale below is a factor of it.
  float _baseScaleX = 1;
  Engine::Handle<XUIText> uiText;
  std::vector<Engine::Handle<XUIText>> uiTexts;
  bool ignoreTimeScale = false;
  XUIButtonEffectType effectType = XUIButtonEffectType::Scale;
  // Seconds of the press; the release takes as long.
  float effectTime = 0.2f;
  float resetScale = 1;
  float upScale = 1.15f;
  float downScale = 0.85f;
  // Without it, creation puts the three values above back to their defaults: templates hold stale ones.
  bool customZoom = false;
  std::vector<Engine::Handle<XUIText>> mUITextList;
  Engine::TweenPtr scaleTween;

  // False on press, true on release.
  EffectHandler OnEffectHandler;
  PointerHandler OnDownHandler;
  PointerHandler OnEnterHandler;
  PointerHandler OnMoveHandler;
  PointerHandler OnUpHandler;
  PointerHandler OnClickHandler;
  PointerHandler OnExitHandler;
  // Each repeat of a long press, with no event.
  PointerHandler OnPressHandler;

  // Seconds between repeats, and of holding before they begin; unscaled.
  float pressInterval = 0.7f;
  float pressTriggerTime = 2;
  // Repeats after which a long press is over; 0 or less for no end.
  int pressLoop = -1;
  int pressCount = 0;
  // Unscaled time of the last press, -1 for none.
  float downTime = -1;
  // What the next repeat is timed from.
  float pressTime = 0;

 private:
  void Call(const PointerHandler& handler, Engine::PointerEvent* eventData);
  void ShowPress(bool released);
  void PlayScale(bool released);
  // Every change of state runs through here, so that a long press is watched.
  void ChangeState(int state);
  void KeepPressLoop();
  Engine::Task PressLoop();
  void StepPress();

  bool _isPress = false;
  int _buttonState = kIdle;
  std::string mButtonText;
  // Runs while a press may turn into a long one.
  Engine::Task _update;
};

}  // namespace XFrameWork
