/*
 * Places its object at the target's world position plus an offset on every update, and again in
 * the late update, which catches a target that has moved in between.
 */
#include "ui/layout/XUIFollow.h"

#include "engine/script/Class.h"

namespace XFrameWork {

using namespace Engine;

void XUIFollow::SetFollow(const Handle<Transform>& target, Vector3 offset) {
  m_target = target;
  m_offset = offset;
}

void XUIFollow::Follow() {
  if (m_target) GetTransform()->SetPosition(m_target->Position() + m_offset);
}

void XUIFollow::Describe(Class<XUIFollow, Component>& c) {
  c.Publish("XFrameWork.XUIFollow");
  c.Field<&XUIFollow::m_target>("m_target");
  c.Field<&XUIFollow::m_offset>("m_offset");
  c.Method<&XUIFollow::SetFollow>("SetFollow");
}
ENGINE_CLASS(XUIFollow);

}  // namespace XFrameWork
