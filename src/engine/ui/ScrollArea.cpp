/*
 * Moves a content rectangle behind a view in answer to drags, the wheel, set positions and its own
 * speed. UpdateBounds measures both boxes in the view's space, CalculateOffset tells how far the
 * content would stand off an edge, and SetContentAnchoredPosition or JumpBy moves it and measures
 * again, giving items a chance to update. OnLateUpdate coasts or springs back, follows the drag's
 * speed, and reports what differs from the state UpdatePrevData saved. Handlers run along the way
 * can disable the view or take its content, which is why those are tested repeatedly.
 */
#include "engine/ui/ScrollArea.h"

#include "engine/scene/Time.h"
#include "engine/ui/AxisProperties.h"
#include "engine/ui/CanvasUpdates.h"
#include "engine/ui/ScreenPoints.h"

namespace Engine {
namespace {

// JumpBy ignores distances up to this, so setting the position the view already has neither stops
// its movement nor updates items.
constexpr float kSmallestJump = 0.01f;

bool NearlyEqual(const Bounds& a, const Bounds& b) {
  return Engine::NearlyEqual(a.center, b.center) && Engine::NearlyEqual(a.extents, b.extents);
}

bool IsZero(Vector2 vector) { return Engine::NearlyEqual(vector, Vector2()); }

// How much of a pull past the edge is shown. It approaches the view's size, and never reaches it.
float RubberDelta(float overStretching, float viewSize) {
  // In a view of 100, a pull of 100 shows 100 * (1 - 1 / 1.55), about 35, and a pull of 1000 about
  // 85.
  return (1 - 1 / (std::abs(overStretching) * 0.55f / viewSize + 1)) * viewSize * Sign(overStretching);
}

}  // namespace

void ScrollArea::SetViewport(const Handle<RectTransform>& viewport) {
  m_Viewport = viewport;
  SetDirtyCaching();
}

RectTransform& ScrollArea::ViewRect() const {
  // Looked up on first use and then kept. Without a viewport the object's own rectangle is the
  // view.
  if (!m_ViewRect) m_ViewRect = m_Viewport ? m_Viewport : &GetRectTransform();
  return *m_ViewRect;
}

void ScrollArea::SetDirtyCaching() {
  if (IsActive()) CanvasUpdates::RequestLayoutRebuild(*this);
  MarkForLayout();
}

void ScrollArea::EnsureLayoutHasRebuilt() {
  // Before the first post-layout stage the boxes may not have their sizes yet, so an update is
  // forced, unless one is already running.
  if (!m_HasRebuiltLayout && !CanvasUpdates::IsRebuildingLayout()) CanvasUpdates::Force();
}

void ScrollArea::Rebuild(CanvasStage stage) {
  // Data is gathered before the layout and the boxes are measured after it. Saving the state at
  // the end keeps OnLateUpdate from reporting the new layout as a scroll.
  if (stage == CanvasStage::PreLayout) UpdateCachedData();
  if (stage != CanvasStage::PostLayout) return;
  UpdateBounds(false);
  UpdateScrollbars({});
  UpdatePrevData();
  m_HasRebuiltLayout = true;
}

void ScrollArea::OnEnable() {
  for (Axis axis : kAxes) ListenToScrollbar(axis, true);
  CanvasUpdates::RequestLayoutRebuild(*this);
  MarkForLayout();
}

void ScrollArea::OnDisable() {
  CanvasUpdates::Withdraw(*this);
  for (Axis axis : kAxes) ListenToScrollbar(axis, false);
  // The end of a drag does not reach a disabled view.
  m_HasRebuiltLayout = m_Dragging = false;
  m_Velocity = {};
  Layout::MarkForRebuild(GetRectTransform());
}

void ScrollArea::MeasureView() {
  const Rect view = ViewRect().GetRect();
  m_ViewBounds = Bounds::FromSize(Vector3(view.Center(), 0), Vector3(view.Size(), 0));
}

void ScrollArea::MeasureBoxes() {
  MeasureView();
  m_ContentBounds = m_Content ? m_Content->BoundsIn(ViewRect()) : Bounds();
}

void ScrollArea::UpdateBounds(bool updateItems) {
  MeasureBoxes();
  // Items that were added or removed change the content's size, so the layout has to run before
  // the boxes are measured again.
  if (m_Content && updateItems && UpdateItems(m_ViewBounds, m_ContentBounds)) {
    // Inside a canvas update, as when a bar answers the post-layout stage, forcing one does nothing.
    CanvasUpdates::IsRebuildingLayout() && m_Content ? Layout::RebuildNow(*m_Content)
                                                     : CanvasUpdates::Force();
    // The layout can run code that destroys this view, and the content is tested once more below
    // for the same reason.
    if (!IsDestroyed()) MeasureBoxes();
  }
  if (!m_Content) return;
  OnUpdateBounds();
  PadContentBounds();
}

void ScrollArea::PadContentBounds() {
  for (Axis axis : kAxes) {
    // Content smaller than the view is treated as filling it, growing away from its pivot. With a
    // view of 100, content of 60 and a pivot of 1, the centre moves by -40 * 0.5 = -20 and the
    // half size becomes 50, so the upper edge stays where it was.
    const float excess = m_ViewBounds.Size()[axis] - m_ContentBounds.Size()[axis];
    if (!(excess > 0)) continue;
    m_ContentBounds.center[axis] -= excess * (m_Content->Pivot()[axis] - 0.5f);
    m_ContentBounds.extents[axis] = m_ViewBounds.extents[axis];
  }
}

Vector2 ScrollArea::CalculateOffset(Vector2 delta) const {
  Vector2 offset;
  if (m_MovementType == MovementType::Unrestricted) return offset;
  // The result is what must be added to delta to bring the content back to an edge. With a view
  // from 0 to 100, content from 0 to 300 and a delta of 20, the left edge would stand at 20, so x
  // becomes -20.
  const Vector2 toMin = Vector2(m_ViewBounds.Min()) - (Vector2(m_ContentBounds.Min()) + delta);
  const Vector2 toMax = Vector2(m_ViewBounds.Max()) - (Vector2(m_ContentBounds.Max()) + delta);
  // When both edges are off, the left one decides here and the top one in the line below, so such
  // content rests at the top left.
  if (m_Horizontal) offset.x = toMin.x < 0 ? toMin.x : std::max(toMax.x, 0.f);
  if (m_Vertical) offset.y = toMax.y > 0 ? toMax.y : std::min(toMin.y, 0.f);
  return offset;
}

void ScrollArea::SetContentAnchoredPosition(Vector2 position) {
  if (!m_Content) return;
  const Vector2 current = m_Content->AnchoredPosition();
  for (Axis axis : kAxes) {
    // An axis that does not scroll keeps its position, whatever the caller asked for.
    if (!Scrolls(axis)) position[axis] = current[axis];
  }
  if (IsZero(position - current)) return;
  m_Content->SetAnchoredPosition(position);
  UpdateBounds(true);
}

// Moves the content without this counting as scrolling: the saved position and the drag's start
// move along, so neither the measured drag speed nor the drag's target jumps.
void ScrollArea::ShiftContent(Vector2 shift) {
  m_Content->SetAnchoredPosition(m_Content->AnchoredPosition() + shift);
  m_PrevPosition += shift;
  m_ContentStartPosition += shift;
}

float ScrollArea::NormalizedPosition(Axis axis) {
  UpdateBounds(false);
  return axis == kAxisX ? GetHorizontalNormalizedPosition() : GetVerticalNormalizedPosition();
}

void ScrollArea::SetNormalizedPosition(float value, Axis axis) {
  EnsureLayoutHasRebuilt();
  UpdateBounds(false);
  const float hidden = m_ContentBounds.Size()[axis] - m_ViewBounds.Size()[axis];
  // A value of 0 lines up the minimum edges and 1 the maximum ones. With a view of 100 and content
  // of 300 that both start at 0, a value of 0.5 moves the content by -0.5 * 200 = -100.
  JumpBy(m_ViewBounds.Min()[axis] - value * hidden - m_ContentBounds.Min()[axis], axis);
}

void ScrollArea::JumpBy(float distance, Axis axis) {
  if (!m_Content || !std::isfinite(distance) || std::abs(distance) <= kSmallestJump) return;
  Vector3 position = m_Content->LocalPosition();
  position[axis] += distance;
  m_Content->SetLocalPosition(position);
  // Otherwise the view would coast on from the place it was just put.
  m_Velocity[axis] = 0;
  UpdateBounds(true);
}

std::optional<Vector2> ScrollArea::PointerInView(const PointerEvent& event) const {
  return ScreenPoints::ToLocal(ViewRect(), event.position, event.PressCamera());
}

void ScrollArea::OnInitializePotentialDrag(PointerEvent& event) {
  // The left button halts a coasting view before the drag itself begins.
  if (event.button == MouseButton::Left) m_Velocity = {};
}

void ScrollArea::OnBeginDrag(PointerEvent& event) {
  if (event.button != MouseButton::Left || !IsActive()) return;
  UpdateBounds(false);
  NoteDragStart(event);
  m_Dragging = true;
}

void ScrollArea::NoteDragStart(const PointerEvent& event) {
  // Taken from where the button went down, so the distance covered before the drag began counts
  // too.
  m_PointerStartLocalCursor =
      ScreenPoints::ToLocal(ViewRect(), event.pressPosition, event.PressCamera()).value_or(Vector2());
  m_ContentStartPosition = m_Content->AnchoredPosition();
}

void ScrollArea::OnDrag(PointerEvent& event) {
  if (event.button != MouseButton::Left || !IsActive()) return;
  const auto pointer = PointerInView(event);
  if (!pointer) return;
  UpdateBounds(false);
  // Start plus the pointer's whole travel, not a sum of steps: a pull that an edge held back is
  // made up for when the pointer returns.
  Vector2 position = m_ContentStartPosition + (*pointer - m_PointerStartLocalCursor);
  const Vector2 offset = CalculateOffset(position - m_Content->AnchoredPosition());
  // This takes the content back to the edge. An elastic view then gives part of the pull back: the
  // offset points inwards, so subtracting its rubber share moves outwards again.
  position += offset;
  for (Axis axis : kAxes) {
    if (offset[axis] != 0 && m_MovementType == MovementType::Elastic)
      position[axis] -= GetElasticDragRange() * RubberDelta(offset[axis], m_ViewBounds.Size()[axis]);
  }
  SetContentAnchoredPosition(position);
}

void ScrollArea::OnEndDrag(PointerEvent& event) {
  if (event.button == MouseButton::Left) m_Dragging = false;
}

void ScrollArea::OnScroll(PointerEvent& event) {
  if (!IsActive()) return;
  EnsureLayoutHasRebuilt();
  UpdateBounds(false);
  // The y axis points up, so a positive wheel y moves the content down.
  Vector2 delta(event.scrollDelta.x, -event.scrollDelta.y);
  if (m_Horizontal != m_Vertical) {
    // A view with one axis follows the wheel whichever way that turns.
    const Axis axis = m_Horizontal ? kAxisX : kAxisY;
    // On a view that only scrolls vertically, (3, -1) becomes (0, 3).
    if (std::abs(delta[Across(axis)]) > std::abs(delta[axis])) delta[axis] = delta[Across(axis)];
    delta[Across(axis)] = 0;
  }
  delta *= m_ScrollSensitivity;
  // Only a clamped view stops at the edge at once; an elastic one may overshoot and is pulled back
  // by OnLateUpdate.
  if (m_MovementType == MovementType::Clamped) delta += CalculateOffset(delta);
  SetContentAnchoredPosition(m_Content->AnchoredPosition() + delta);
  if (IsActive()) UpdateBounds(false);
}

void ScrollArea::OnLateUpdate() {
  if (!m_Content) return;
  EnsureLayoutHasRebuilt();
  UpdateScrollbarVisibility();
  UpdateBounds(false);

  const float deltaTime = Time::UnscaledDelta();
  Vector2 offset = CalculateOffset({});
  // While dragging, OnDrag places the content, so the spring and the coasting wait.
  if (!m_Dragging && !(IsZero(offset) && IsZero(m_Velocity))) Coast(offset, deltaTime);
  // An item's handler may have closed the window.
  if (!IsActive()) return;
  if (m_Dragging && m_Inertia) {
    const Vector2 dragSpeed = (m_Content->AnchoredPosition() - m_PrevPosition) / deltaTime;
    // Blended towards the drag's speed over several frames, so a single uneven frame does not
    // decide how the view moves on after release.
    m_Velocity = Lerp(m_Velocity, dragSpeed, deltaTime * mVelocityScale);
  }

  if (HasViewChanged()) {
    UpdateScrollbars(offset);
    // Answering the scrollbars may have disabled the view, so that is tested again before
    // listeners are called.
    if (IsActive()) m_OnValueChanged({NormalizedPosition(kAxisX), NormalizedPosition(kAxisY)});
    UpdatePrevData();
  }
  UpdateScrollbarVisibility();
}

// The step in which the speed runs out is not made, so the spring comes to rest a little short of the edge.
void ScrollArea::Coast(Vector2& offset, float deltaTime) {
  Vector2 position;
  for (Axis axis : kAxes) position[axis] = CoastAlong(axis, offset[axis], deltaTime);
  if (IsZero(m_Velocity)) return;
  if (m_MovementType == MovementType::Clamped) {
    // The offset is the caller's own variable, so the scrollbars are updated with the corrected
    // value.
    offset = CalculateOffset(position - m_Content->AnchoredPosition());
    position += offset;
  }
  SetContentAnchoredPosition(position);
}

float ScrollArea::CoastAlong(Axis axis, float offset, float deltaTime) {
  const float position = m_Content->AnchoredPosition()[axis];
  float& speed = m_Velocity[axis];
  if (m_MovementType == MovementType::Elastic && offset != 0) {
    // SmoothDamp also updates the speed, through the reference into m_Velocity.
    const float next =
        SmoothDamp(position, position + offset, speed, m_Elasticity, kInfinity, deltaTime * mSpeedScale);
    if (std::abs(speed) < mStopThreshold) speed = 0;
    OnElasticLateUpdate(offset);
    return next;
  }
  // The rate is the share of speed left after one unit of scaled time, which makes the slowing
  // independent of the frame rate: at 0.25, two steps of 0.5 leave a half each, as much as one
  // step of 1.
  speed = m_Inertia ? speed * std::pow(m_DecelerationRate, deltaTime * mSpeedScale) : 0;
  if (std::abs(speed) < mStopThreshold) speed = 0;
  return position + speed * deltaTime;
}

bool ScrollArea::HasViewChanged() const {
  return !NearlyEqual(m_ViewBounds, m_PrevViewBounds) || !NearlyEqual(m_ContentBounds, m_PrevContentBounds) ||
         !IsZero(m_Content->AnchoredPosition() - m_PrevPosition);
}

void ScrollArea::UpdatePrevData() {
  // Rebuild gets here without content as well, so a missing one counts as position zero.
  m_PrevPosition = m_Content ? m_Content->AnchoredPosition() : Vector2();
  m_PrevContentBounds = m_ContentBounds;
  m_PrevViewBounds = m_ViewBounds;
}

void ScrollArea::Describe(Class<ScrollArea, UIComponent>& c) {
  using T = ScrollArea;
  c.Field<&T::m_Content>("content", Scripted);
  c.Field<&T::m_Horizontal>("horizontal", Scripted);
  c.Field<&T::m_Vertical>("vertical", Scripted);
  c.Field<&T::m_MovementType>("movementType", Scripted);
  c.Field<&T::m_Elasticity>("elasticity", Scripted);
  c.Field<&T::m_Inertia>("inertia", Scripted);
  c.Field<&T::m_DecelerationRate>("decelerationRate", Scripted);
  c.Field<&T::m_ScrollSensitivity>("scrollSensitivity", Scripted);
  c.Field<&T::m_Velocity>("velocity", Scripted);
  c.Field<&T::m_OnValueChanged>("onValueChanged", Scripted);
  c.Property<&T::Viewport, &T::SetViewport>("viewport");
  AxisProperties<&T::GetScrollbar, &T::SetScrollbar>(c, "horizontalScrollbar", "verticalScrollbar");
  AxisProperties<&T::GetScrollbarVisibility, &T::SetScrollbarVisibility>(c, "horizontalScrollbarVisibility",
                                                                         "verticalScrollbarVisibility");
  AxisProperties<&T::ScrollbarSpacing, &T::SetScrollbarSpacing>(c, "horizontalScrollbarSpacing",
                                                                "verticalScrollbarSpacing");
  // Read through NormalizedPosition rather than the plain getter, so the boxes are measured before
  // the value is worked out.
  c.Property<[](T& self) { return self.NormalizedPosition(kAxisX); }, &T::SetHorizontalNormalizedPosition>(
      "horizontalNormalizedPosition");
  c.Property<[](T& self) { return self.NormalizedPosition(kAxisY); }, &T::SetVerticalNormalizedPosition>(
      "verticalNormalizedPosition");
  c.Property<[](T& self) {
    return Vector2(self.NormalizedPosition(kAxisX), self.NormalizedPosition(kAxisY));
  },
             [](T& self, Vector2 position) {
               // One axis after the other, each measuring anew, since the first jump can change
               // the items and with them the content's size.
               for (Axis axis : kAxes) self.SetNormalizedPosition(position[axis], axis);
             }>("normalizedPosition");

  c.Method<&T::StopMovement>("StopMovement");
  c.Method<&T::OnInitializePotentialDrag>("OnInitializePotentialDrag");
  c.Method<&T::OnBeginDrag>("OnBeginDrag");
  c.Method<&T::OnDrag>("OnDrag");
  c.Method<&T::OnEndDrag>("OnEndDrag");
  c.Method<&T::OnScroll>("OnScroll");
}
ENGINE_CLASS(ScrollArea);
ENGINE_ENUM(ScrollArea::MovementType, "Engine.ScrollView.MovementType", Unrestricted, Elastic, Clamped);
ENGINE_ENUM(ScrollArea::ScrollbarVisibility, "Engine.ScrollView.ScrollbarVisibility", Permanent, AutoHide,
            AutoHideAndExpandViewport);

}  // namespace Engine
