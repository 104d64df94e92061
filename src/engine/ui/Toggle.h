#pragma once

#include "engine/ui/Selectable.h"

namespace Engine {

// A control that a click switches on and off.
class Toggle : public Selectable, public PointerClickHandler, public SubmitHandler {
 public:
  bool IsOn() const { return mIsOn; }
  void SetOn(bool on);
  void SetOnWithoutNotify(bool on);
  // Seen only while it is on.
  const Handle<Graphic>& CheckMark() const { return mCheckMark; }
  void SetCheckMark(const Handle<Graphic>& graphic);

  void OnPointerClick(PointerEvent& event) override;
  void OnSubmit(EventData& event) override;
  void OnEnable() override;

  static void Describe(Class<Toggle, Selectable>& c);

  Event<bool /*isOn*/> onValueChanged;

 protected:
  static constexpr float kEffectSeconds = 0.1f;

  // Called whenever the check mark must show the value.
  virtual void PlayEffect(bool instant);

 private:
  Handle<Graphic> mCheckMark;
  bool mIsOn = false;
};

}  // namespace Engine
