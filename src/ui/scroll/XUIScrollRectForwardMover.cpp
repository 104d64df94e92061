/*
 * Takes a ScrollView's content over once a fling has slowed down and eases it to a chosen
 * position. The end of a drag arms a check, OnUpdate waits for the speed to fall below
 * mFilterValue, and StartFilter then works out an offset for StartGlide. MoveForwardIndex reaches
 * the same StartGlide with an offset and speed of its own. From there InertiaUpdate moves the
 * content on each update until it settles, and a drag ends the glide at once.
 */
#include "ui/scroll/XUIScrollRectForwardMover.h"

#include "engine/scene/Time.h"
#include "engine/script/Class.h"
#include "engine/ui/LinearLayoutGroup.h"

namespace XFrameWork {

using namespace Engine;

void XUIScrollRectForwardMover::OnEndDrag(PointerEvent&) {
  mIsDragging = false;
  if (mTarget && mTarget->Scrolls(FlingAxis())) {
    // A speed of exactly 0 tells nothing about the side from which items come in, so mDirection
    // keeps its earlier value.
    if (const float speed = mTarget->m_Velocity[FlingAxis()]; speed != 0) mDirection = speed < 0;
  }
  StartCheck();
}

void XUIScrollRectForwardMover::OnUpdate() {
  if (!mTarget || !mTarget->Content()) return;
  if (mIsDragging) return StopMove();
  if (mStartCheck && glm::length(mTarget->m_Velocity) < mFilterValue) StartFilter();
  if (mIsStartMove) InertiaUpdate();
}

void XUIScrollRectForwardMover::StartFilter() {
  // Cleared before the speed is judged, so each release is checked once and a fling that is
  // already too slow stays where it is.
  mStartCheck = false;
  if (glm::length(mTarget->m_Velocity) < mFilterMinV) return;
  StartGlide(FlingAxis(), SnapOffset(FlingAxis()), mTarget->m_Velocity);
}

// The move that brings in all of the item which is on its way into the view.
float XUIScrollRectForwardMover::SnapOffset(Axis axis) const {
  const Rect view = mTarget->ViewRect().GetRect();
  const float edge = mDirection == 0 ? view.Min()[axis] : view.Max()[axis];
  for (const Transform* child : mTarget->Content()->ChildrenInPlace()) {
    const RectTransform* const item = RectTransform::Of(child);
    if (!item || !item->IsOnActiveObject()) continue;
    const Bounds box = item->BoundsIn(mTarget->ViewRect());
    // Only an item that straddles the edge counts. With a view from 0 to 300 and direction 1, an
    // item from 280 to 380 gives 300 - 380 = -80; with direction 0, one from -30 to 70 gives 30.
    if (box.Min()[axis] < edge && box.Max()[axis] > edge)
      return edge - (mDirection == 0 ? box.Min() : box.Max())[axis];
  }
  return 0;
}

void XUIScrollRectForwardMover::StartGlide(Axis axis, float offset, Vector2 velocity) {
  mEndPos = mTarget->Content()->AnchoredPosition();
  mEndPos[axis] += offset;
  mVelocity = velocity;
  // The view's own motion has to end here, or it would move the content along with the glide.
  mTarget->StopMovement();
  mIsStartMove = true;
}

void XUIScrollRectForwardMover::InertiaUpdate() {
  Vector2 position = mTarget->Content()->AnchoredPosition();
  for (Axis axis : kAxes)
    position[axis] =
        SmoothDamp(position[axis], mEndPos[axis], mVelocity[axis], mSmoothTime, kInfinity, Time::Delta());
  // Near the end the steps get lost in the position's rounding while the speed stays above zero.
  const bool isStuck = Time::Delta() > 0 && position == mTarget->Content()->AnchoredPosition();
  // Written only after isStuck has compared with the old position; the other way round, the glide
  // would end at its first step.
  mTarget->Content()->SetAnchoredPosition(position);
  if (isStuck || NearlyEqual(mVelocity, Vector2())) StopMove();
}

RectTransform& XUIScrollRectForwardMover::ItemAt(int index) const {
  return Require(RectTransform::Of(mTarget->Content()->GetChild(index).Get()), "the item's rectangle");
}

float XUIScrollRectForwardMover::GetOffset(int index, Axis axis) const {
  const Rect view = mTarget->ViewRect().GetRect();
  const Bounds box = ItemAt(index).BoundsIn(mTarget->ViewRect());
  return axis == kAxisX ? std::min(view.XMax() - box.Max().x, 0.f) : std::max(view.y - box.Min().y, 0.f);
}

float XUIScrollRectForwardMover::OneItemOffset(int index, Axis axis) const {
  const Handle<LinearLayoutGroup> group = mTarget->Content()->GetComponent<LinearLayoutGroup>();
  const float length = ItemAt(index).Size()[axis] + (group ? group->SpacingAlong(axis) : 0);
  return axis == kAxisX ? -length : length;
}

// Looks up to two items ahead. Of 5 children, index 2 checks child 4 and, if that is out of view,
// moves on by one item; index 3 has only child 4 left and moves just far enough to show it.
std::optional<float> XUIScrollRectForwardMover::ForwardOffset(int index, Axis axis) const {
  const auto isInView = [&](int child) { return std::abs(GetOffset(child, axis)) < mMoveDis; };
  const int remaining = mTarget->Content()->ChildCount() - index;
  if (remaining == 1 || !mTarget->Scrolls(axis)) return GetOffset(index, axis);
  if (!isInView(index)) return OneItemOffset(index, axis);
  if (isInView(index + std::min(remaining - 1, 2))) return std::nullopt;
  return remaining == 2 ? GetOffset(index + 1, axis) : OneItemOffset(index, axis);
}

void XUIScrollRectForwardMover::MoveForwardIndex(int index) {
  if (!mTarget || !mTarget->Content() || index < 0 || index >= mTarget->Content()->ChildCount()) return;
  const Axis axis = mTarget->Scrolls(kAxisX) ? kAxisX : kAxisY;
  const std::optional<float> offset = ForwardOffset(index, axis);
  if (!offset) return;
  mDirection = *offset <= 0;
  Vector2 velocity;
  velocity[axis] = mDirection == 0 ? mClickSpeed : -mClickSpeed;
  StartGlide(axis, *offset, velocity);
}

void XUIScrollRectForwardMover::Describe(Class<XUIScrollRectForwardMover, Component>& c) {
  using T = XUIScrollRectForwardMover;
  c.Publish("XFrameWork.XUIScrollRectForwardMover");
  c.Field<&T::mFilterValue>("mFilterValue");
  c.Field<&T::mClickSpeed>("mClickSpeed");
  c.Field<&T::mMoveDis>("mMoveDis");
  c.Field<&T::mFilterMinV>("mFilterMinV");
  c.Field<&T::mVelocity>("mVelocity");
  c.Field<&T::mSmoothTime>("mSmoothTime");
  c.Method<&T::MoveForwardIndex>("MoveForwardIndex");
  c.Method<&T::StopMove>("StopMove");
}
ENGINE_CLASS(XUIScrollRectForwardMover);

}  // namespace XFrameWork
