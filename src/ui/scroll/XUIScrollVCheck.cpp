/*
 * Compares the scroll view's speed with a threshold at each update and calls back only when the
 * answer changes: with a threshold of 1, speeds of 0, 3, 5 and 0.5 give one start and one end.
 */
#include "ui/scroll/XUIScrollVCheck.h"

#include "engine/script/Class.h"

namespace XFrameWork {

using namespace Engine;

void XUIScrollVCheck::OnUpdate() {
  if (!mTarget || !Change(mVelocityState, glm::length(mTarget->m_Velocity) >= mCheckVeclocity)) return;
  mVelocityState ? mOnStartScroll() : mOnEndScroll();
}

void XUIScrollVCheck::Describe(Class<XUIScrollVCheck, Component>& c) {
  c.Publish("XFrameWork.XUIScrollVCheck");
  c.Field<&XUIScrollVCheck::mCheckVeclocity>("mCheckVeclocity");
  c.Field<&XUIScrollVCheck::mOnStartScroll>("mOnStartScroll", Scripted);
  c.Field<&XUIScrollVCheck::mOnEndScroll>("mOnEndScroll", Scripted);
}
ENGINE_CLASS(XUIScrollVCheck);

}  // namespace XFrameWork
