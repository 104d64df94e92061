#include "engine/scene/Time.h"
#include "ui/scroll/ItemViews.h"
#include "ui/scroll/XUIScrollRect.h"

namespace XFrameWork {

using namespace Engine;

namespace {

constexpr float kGlideDelay = 0.1f;

}  // namespace

void XUIScrollRect::SetCenterMode(bool on) {
  _centerDragEndTime = 0;
  _centerMode = on;
  CenterMode_OnLateUpdate();
}

// Half a view of room at both ends lets the first and the last entry reach the middle.
bool XUIScrollRect::OnUpdateBounds() {
  if (_centerMode) m_ContentBounds.extents += ViewLength() / 2;
  return false;
}

float XUIScrollRect::GetItemBoundsCenterOffset(int dataPos) const {
  return (GetItemBounds(dataPos).center - m_ViewBounds.center)[ScrollAxis()];
}

int XUIScrollRect::GetDataPosOfCenterNearest() const {
  int nearest = 0;
  float best = kInfinity;
  for (int dataPos = _dataPosHead; GetItemByPos(dataPos); ++dataPos) {
    const float distance = std::abs(GetItemBoundsCenterOffset(dataPos));
    if (distance >= best) continue;
    best = distance;
    nearest = dataPos;
  }
  return nearest;
}

void XUIScrollRect::CenterMode_OnLateUpdate() {
  if (!_centerMode) return;
  const float viewLength = ViewLength();
  float best = kInfinity;
  int chosen = 0;
  for (int dataPos = _dataPosHead; const Item item = GetItemByPos(dataPos); ++dataPos) {
    const float distance = std::min(std::abs(GetItemBoundsCenterOffset(dataPos)), viewLength);
    if (distance < best) {
      best = distance;
      chosen = dataPos;
    }
    ItemViews::Tell(onCenterModeLateUpdate, item, dataPos, viewLength > 0 ? 1 - distance / viewLength : 0);
  }
  if (Change(_centerDataPos, chosen)) ItemViews::Tell(onCenterModeSelChange, GetItemByPos(chosen), chosen);
  if (!IsDestroyed()) GlideToCenterIfDue();
}

void XUIScrollRect::GlideToCenterIfDue() {
  if (_centerDragEndTime == 0 || Time::UnscaledNow() - _centerDragEndTime < kGlideDelay) return;
  // The speed counts with its sign: a fling the other way is caught at once.
  for (Axis axis : kAxes) {
    if (m_Velocity[axis] != 0 && m_Velocity[axis] > centerDragEndOffset) return;
  }
  _centerDragEndTime = 0;
  DoScrollToTarget(ScrollTo::AnchorCenter, GetDataPosOfCenterNearest());
}

void XUIScrollRect::CenterMode_OnEndDrag() {
  if (_centerMode) _centerDragEndTime = Time::UnscaledNow();
}

std::pair<float, float> XUIScrollRect::Progress(Axis axis) const {
  const float entry = m_Content->Size()[axis] / static_cast<float>(int64_t{_dataPosTail} - _dataPosHead);
  const Span view(m_ViewBounds, axis);
  const float firstEntry = Span(m_ContentBounds, axis).start - entry * static_cast<float>(_dataPosHead);
  return {view.start - firstEntry, entry * static_cast<float>(dataTotalCount) - view.Length()};
}

float XUIScrollRect::PositionAlong(Axis axis) const {
  if (!HasPositions()) return 0.5f;
  const auto [passed, range] = Progress(axis);
  return range > 0 ? passed / range : passed > 0;
}

void XUIScrollRect::SetNormalizedPosition(float value, Axis axis) {
  // Across the list there are no entries to go to, and nothing would bring the content back.
  if (axis != ScrollAxis() || !HasPositions()) return;
  EnsureLayoutHasRebuilt();
  UpdateBounds(false);
  // In a long list the way to a share and back loses more than a jump ignores, and the bar's echo would end
  // every fling.
  if (!HasPositions() || value == PositionAlong(axis)) return;
  const auto [passed, range] = Progress(axis);
  JumpBy(GetItemOffset(range * value - passed)[axis], axis);
}

float XUIScrollRect::HandleSize(Axis axis, float offset) const {
  if (!(m_ContentBounds.Size()[axis] > 0) || dataTotalCount <= 0) return 1;
  const float drawn =
      static_cast<float>(int64_t{_dataPosTail} - _dataPosHead) / static_cast<float>(dataTotalCount);
  return drawn * XScrollRect::HandleSize(axis, offset);
}

}  // namespace XFrameWork
