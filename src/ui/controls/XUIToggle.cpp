/*
 * Adds a script call after the toggle's own click handling, and fades the check mark together with
 * the graphics below it.
 */
#include "ui/controls/XUIToggle.h"

#include "engine/script/Class.h"

namespace XFrameWork {

using namespace Engine;

void XUIToggle::OnPointerClick(PointerEvent& eventData) {
  Toggle::OnPointerClick(eventData);
  if (const PointerHandler handler = OnClickHandler) handler(GetSceneObject(), eventData);
}

// Takes the target from IsOn, so the state must be set before this runs.
void XUIToggle::PlayEffect(bool instant) {
  const Handle<Graphic>& checkMark = CheckMark();
  if (!checkMark) return;
  // With zero seconds the new alpha applies without a fade.
  const float seconds = instant ? 0 : kEffectSeconds;
  const float alpha = IsOn() ? 1 : 0;
  // The check mark is among its own children's graphics.
  for (const Handle<Graphic>& graphic : checkMark->GetComponentsInChildren<Graphic>(true))
    graphic->CrossFadeAlpha(alpha, seconds);
}

void XUIToggle::Describe(Class<XUIToggle, Toggle>& c) {
  c.Publish("XFrameWork.XUIToggle");
  c.Field<&XUIToggle::OnClickHandler>("OnClickHandler", Scripted);
  c.Method<&XUIToggle::OnPointerClick>("OnPointerClick");
}
ENGINE_CLASS(XUIToggle);

}  // namespace XFrameWork
