/*
 * Enters touch boxes in LogicBoundsRaycaster's list while they are enabled, and describes their
 * data and sizing methods to scripts.
 */
#include "input/XTouchBoxData.h"

#include "engine/script/Class.h"
#include "input/LogicBoundsRaycaster.h"

namespace XFrameWork {

using namespace Engine;

void XTouchBoxData::OnEnable() { LogicBoundsRaycaster::Register(*this); }
// Also reached through OnDestroy, so Unregister can be called for a box that has already left the
// list.
void XTouchBoxData::OnDisable() { LogicBoundsRaycaster::Unregister(*this); }

void XTouchBoxData::Describe(Class<XTouchBoxData, Component>& c) {
  c.Publish("XFrameWork.XTouchBoxData");
  c.Field<&XTouchBoxData::operateTp>("operateTp");
  c.Field<&XTouchBoxData::cid>("cid");
  c.Field<&XTouchBoxData::index>("index");
  c.Field<&XTouchBoxData::fVal>("fVal");
  c.Field<&XTouchBoxData::oriData>("oriData");
  c.Field<&XTouchBoxData::boxCollider>("boxCollider");
  c.Method<&XTouchBoxData::OnCreate>("OnCreate");
  c.Method<&XTouchBoxData::SetSize>("SetSize");
  c.Method<&XTouchBoxData::SetCenter>("SetCenter");
}
ENGINE_CLASS(XTouchBoxData);

}  // namespace XFrameWork
