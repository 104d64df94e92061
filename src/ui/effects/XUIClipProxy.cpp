/*
 * Fills its receiver list once at creation, and raises an event after each relayed call. A nested
 * call that the relay's guard turns away still raises its event.
 */
#include "ui/effects/XUIClipProxy.h"

#include "engine/script/Class.h"

using namespace Engine;

void XUIClipProxy::OnCreate() {
  ClipRelay::OnCreate();
  // The search can find this graphic too; Relay skips it.
  _maskableList = _manualMaskables.empty() ? GetComponentsInChildren<MaskableGraphic>() : _manualMaskables;
}

void XUIClipProxy::SetClipRect(const Rect& clipRect, bool isValid) {
  ClipRelay::SetClipRect(clipRect, isValid);
  onSetClipRect(clipRect, isValid);
}

void XUIClipProxy::Cull(const Rect& clipRect, bool isValid) {
  ClipRelay::Cull(clipRect, isValid);
  onCull(clipRect, isValid);
}

void XUIClipProxy::Describe(Class<XUIClipProxy, ClipRelay>& c) {
  c.Field<&XUIClipProxy::_manualMaskables>("_manualMaskables", Stored);
}
ENGINE_CLASS(XUIClipProxy);
