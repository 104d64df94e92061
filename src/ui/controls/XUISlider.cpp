/*
 * Binds itself to the change event of the slider on the same object, and passes each value on to
 * one script handler. OnCreate makes the connection and OnValueChanged carries the value.
 */
#include "ui/controls/XUISlider.h"

#include "engine/script/Class.h"
#include "engine/ui/Slider.h"

namespace XFrameWork {

using namespace Engine;

void XUISlider::OnCreate() {
  const Handle<Slider> slider = GetComponent<Slider>();
  if (!slider) return;
  // A second call must not report each change twice.
  slider->onValueChanged.Remove(Bind<&XUISlider::OnValueChanged>(this));
  slider->onValueChanged.Add(Bind<&XUISlider::OnValueChanged>(this));
}

void XUISlider::OnValueChanged(float value) {
  // Runs a copy, so the handler may replace onValueChanged during the call.
  if (const auto handler = onValueChanged) handler(value);
}

void XUISlider::Describe(Class<XUISlider, Component>& c) {
  c.Publish("XFrameWork.XUISlider");
  c.Field<&XUISlider::onValueChanged>("onValueChanged", Scripted);
  c.Method<&XUISlider::OnCreate>("OnCreate");
  c.Method<&XUISlider::OnValueChanged>("OnValueChanged");
}
ENGINE_CLASS(XUISlider);

}  // namespace XFrameWork
