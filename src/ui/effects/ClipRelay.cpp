/*
 * Applies a mask's call to the relay itself first, then repeats it on the receivers that the
 * derived class names. Both overrides share Relay, and so share its guard: a call that comes back
 * while one is running is not passed on.
 */
#include "ui/effects/ClipRelay.h"

#include "engine/base/ScopeExit.h"
#include "engine/script/Class.h"

namespace XFrameWork {

using namespace Engine;

template <class Call>
void ClipRelay::Relay(Call tell) {
  if (std::exchange(mIsRelaying, true)) return;
  // Lowers the guard on every way out, an exception included.
  const ScopeExit done([this] { mIsRelaying = false; });
  for (const Handle<MaskableGraphic>& graphic : Receivers()) {
    // The relay itself has had the call through its base class.
    if (graphic && graphic.Get() != this) tell(*graphic);
  }
}

void ClipRelay::SetClipRect(const Rect& clipRect, bool isValid) {
  MaskableGraphic::SetClipRect(clipRect, isValid);
  Relay([&](MaskableGraphic& graphic) {
    // When the last mask has gone, no Cull follows that would show it again.
    if (!isValid) graphic.GetRenderer().SetCulled(false);
    graphic.SetClipRect(clipRect, isValid);
  });
}

void ClipRelay::Cull(const Rect& clipRect, bool isValid) {
  MaskableGraphic::Cull(clipRect, isValid);
  Relay([&](MaskableGraphic& graphic) { graphic.Cull(clipRect, isValid); });
}

ENGINE_CLASS(ClipRelay);

}  // namespace XFrameWork
