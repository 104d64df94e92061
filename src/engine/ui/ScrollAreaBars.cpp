/*
 * Links a scroll area to its two scrollbars in both directions. The measured boxes set the size
 * and value of each handle, and a bar's own changes come back through its listener as normalized
 * positions. UpdateCachedData notes which bars can give their place to the view. The layout calls
 * then rely on that note: the horizontal one fits the view, and the vertical one trims the bars
 * and measures the boxes again.
 */
#include "engine/base/ScopeExit.h"
#include "engine/ui/ScrollArea.h"

namespace Engine {

const Handle<Scrollbar>& ScrollArea::GetScrollbar(Axis axis) const {
  return axis == kAxisX ? m_HorizontalScrollbar : m_VerticalScrollbar;
}

void ScrollArea::SetScrollbar(Axis axis, const Handle<Scrollbar>& bar) {
  // The listener has to leave the old bar before the handle is overwritten, or that bar would go
  // on moving this content.
  ListenToScrollbar(axis, false);
  (axis == kAxisX ? m_HorizontalScrollbar : m_VerticalScrollbar) = bar;
  ListenToScrollbar(axis, true);
  SetDirtyCaching();
}

ScrollArea::ScrollbarVisibility ScrollArea::GetScrollbarVisibility(Axis axis) const {
  return axis == kAxisX ? m_HorizontalScrollbarVisibility : m_VerticalScrollbarVisibility;
}

void ScrollArea::SetScrollbarVisibility(Axis axis, ScrollbarVisibility visibility) {
  (axis == kAxisX ? m_HorizontalScrollbarVisibility : m_VerticalScrollbarVisibility) = visibility;
  SetDirtyCaching();
}

float ScrollArea::ScrollbarSpacing(Axis axis) const {
  return axis == kAxisX ? m_HorizontalScrollbarSpacing : m_VerticalScrollbarSpacing;
}

void ScrollArea::SetScrollbarSpacing(Axis axis, float spacing) {
  (axis == kAxisX ? m_HorizontalScrollbarSpacing : m_VerticalScrollbarSpacing) = spacing;
  MarkForLayout();
}

void ScrollArea::ListenToScrollbar(Axis axis, bool listens) {
  if (!GetScrollbar(axis)) return;
  using Listener = Callback<void(float)>;
  const Listener listener = axis == kAxisX
                                ? Listener(Bind<&ScrollArea::SetHorizontalNormalizedPosition>(this))
                                : Listener(Bind<&ScrollArea::SetVerticalNormalizedPosition>(this));
  // Removing first keeps a repeated call from adding the same listener twice.
  GetScrollbar(axis)->onValueChanged.Remove(listener);
  if (listens) GetScrollbar(axis)->onValueChanged.Add(listener);
}

bool ScrollArea::IsScrollingNeeded(Axis axis) const {
  // The margin absorbs rounding: content of 100.005 units in a view of 100 needs no bar.
  return m_ContentBounds.Size()[axis] > m_ViewBounds.Size()[axis] + 0.01f;
}

float ScrollArea::HandleSize(Axis axis, float offset) const {
  const float content = m_ContentBounds.Size()[axis];
  // A view of 200 over content of 800 gives 0.25, and a pull of 40 past an edge shrinks that to
  // 160 / 800 = 0.2. Empty content gets a full handle instead of a division by zero.
  return content > 0 ? (m_ViewBounds.Size()[axis] - std::abs(offset)) / content : 1;
}

void ScrollArea::UpdateScrollbars(Vector2 offset) {
  // SetValue notifies the area's own listener, so the flag must stay up for the whole loop for a
  // subclass to recognise the echo.
  const ScopedValue updating(mUpdatingScrollbars, true);
  for (Axis axis : kAxes) {
    const Handle<Scrollbar> bar = GetScrollbar(axis);
    if (!bar) continue;
    bar->SetSize(HandleSize(axis, offset[axis]));
    bar->SetValue(NormalizedPosition(axis));
  }
}

void ScrollArea::UpdateScrollbarVisibility() {
  for (Axis axis : {kAxisY, kAxisX}) {
    if (!GetScrollbar(axis)) continue;
    const bool isPermanent = GetScrollbarVisibility(axis) == ScrollbarVisibility::Permanent;
    // A permanent bar stays while its axis scrolls, even if the content fits.
    GetScrollbar(axis)->GetSceneObject()->SetActive(isPermanent ? Scrolls(axis) : IsScrollingNeeded(axis));
  }
}

void ScrollArea::UpdateCachedData() {
  const auto isChild = [this](const Component& part) {
    return part.GetTransform()->Parent() == GetTransform();
  };
  // FillParent and the bars' placing work relative to the parent, so one part that is not a direct
  // child turns expansion off for both axes. A missing bar does not count against it.
  bool areAllChildren = isChild(ViewRect());
  for (Axis axis : kAxes) areAllChildren &= !GetScrollbar(axis) || isChild(*GetScrollbar(axis));
  for (Axis axis : kAxes) {
    const Handle<Scrollbar>& bar = GetScrollbar(axis);
    mExpandsIntoBar[axis] = areAllChildren && bar &&
                            GetScrollbarVisibility(axis) == ScrollbarVisibility::AutoHideAndExpandViewport;
    // Thickness is measured across the bar: the height of the horizontal one, the width of the
    // vertical one.
    mBarThickness[axis] = bar ? bar->GetRectTransform().Size()[Across(axis)] : 0;
  }
}

void ScrollArea::SetLayout(Axis axis) {
  if (axis == kAxisX) return FitViewToScrollbars();
  UpdateScrollbarLayout();
  MeasureBoxes();
}

// A narrower view can make the content taller, and the room for the horizontal bar can call for the other.
void ScrollArea::FitViewToScrollbars() {
  // Without an expanding bar the view's rectangle is left as it was set.
  if (!m_Content || !(mExpandsIntoBar[kAxisX] || mExpandsIntoBar[kAxisY])) return;
  const auto needsRoom = [this](Axis axis) { return mExpandsIntoBar[axis] && IsScrollingNeeded(axis); };
  const auto refit = [this] {
    Layout::RebuildNow(*m_Content);
    MeasureBoxes();
  };
  // Starting from the full size keeps the room made in an earlier pass from influencing this one.
  ViewRect().FillParent();
  refit();
  if (needsRoom(kAxisY)) {
    MakeRoomForScrollbar(kAxisY);
    refit();
  }
  if (needsRoom(kAxisX)) {
    MakeRoomForScrollbar(kAxisX);
    // Only the view's height has changed here, so the boxes are measured again without another
    // rebuild of the content.
    MeasureBoxes();
  }
  // Content 190 high fits a view of 200, but not the 180 left by a horizontal bar of 20, so the
  // vertical bar is now needed too. If its room was already made, the same value is simply set
  // again.
  if (needsRoom(kAxisY)) MakeRoomForScrollbar(kAxisY);
}

void ScrollArea::MakeRoomForScrollbar(Axis axis) {
  Vector2 delta = ViewRect().SizeDelta();
  // The vertical bar narrows the view and the horizontal one lowers it. The value is assigned, not
  // added, so repeated calls do not pile up.
  delta[Across(axis)] = -(mBarThickness[axis] + ScrollbarSpacing(axis));
  ViewRect().SetSizeDelta(delta);
}

// Each bar stops short of the other.
void ScrollArea::UpdateScrollbarLayout() {
  for (Axis axis : kAxes) {
    const Axis other = Across(axis);
    if (!mExpandsIntoBar[other] || !GetScrollbar(axis)) continue;
    // With a bar of 20 and a spacing of 2, the other bar ends 22 units early. It gets the full
    // length back once the first is not needed.
    const float taken = IsScrollingNeeded(other) ? mBarThickness[other] + ScrollbarSpacing(other) : 0;
    GetScrollbar(axis)->GetRectTransform().Place(axis, 0, 1, 0, -taken);
  }
}

}  // namespace Engine
