/*
 * Keeps the scroll position of a trace view as a plain vector and has the content and background
 * views update themselves when it moves. Drags, coasting and refreshes each work out a position,
 * limit it with EnsureInRectangle and hand it to MoveTo, which also remembers the former one.
 * During a drag FollowDrag turns the last step into a speed, and after the release Coast uses that
 * speed up. The layout must have been rebuilt before sizes are read, which EnsureLayoutHasRebuilt
 * sees to.
 */
#include "ui/scroll/XUITraceScroll.h"

#include "engine/scene/Time.h"
#include "engine/script/Class.h"
#include "engine/ui/CanvasUpdates.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScreenPoints.h"
#include "ui/scroll/XUITraceView.h"

namespace XFrameWork {

using namespace Engine;

// Limits the position along the scroll axis and sets the other axis to 0. With m_size of (50,
// 1000) and a view of 300 the range is 50 to 700 when the content runs back, otherwise -700 to
// -50.
Vector2 XUITraceScroll::EnsureInRectangle(Vector2 position) const {
  // The maximum keeps the range from turning inside out for short content: with m_size of (50,
  // 200) and a view of 300 both limits are 50, so the position is fixed.
  const float far = std::max(m_size.x, m_size.y - ViewLength());
  const bool runsBack = m_ContentView && m_ContentView->uiTraceDirection == UITraceDirection::LEFTORBOTTOM;
  const float start = runsBack ? m_size.x : -m_size.x;
  const float value = position[ScrollAxis()];
  Vector2 clamped;
  // NaN fails every ordered comparison, so it is sent to the start rather than left to the clamp.
  clamped[ScrollAxis()] = std::isnan(value) ? start
                          : runsBack        ? Clamp(value, m_size.x, far)
                                            : Clamp(value, -far, -m_size.x);
  return clamped;
}

void XUITraceScroll::DoRefreshToTarget(int mode, int custom) {
  EnsureLayoutHasRebuilt();
  StopMovement();
  const Handle<XUITraceView> content = m_ContentView;
  m_size = content ? content->CalcLimitSize() : Vector2();
  Vector2 target = m_currentPos;
  // Mode 0 keeps the current position within the new limits. Any other mode goes to the custom
  // entry, or for a custom of 0 to the zero vector, which is then limited like any other target.
  if (mode != 0) target = custom != 0 && content ? content->GetItemViewPos(custom) : Vector2();
  MoveTo(EnsureInRectangle(target));
}

// Unlike MoveTo, this neither updates the views nor limits the position.
void XUITraceScroll::UpdatePosition(float x, float y) {
  m_PrevPosition = std::exchange(m_currentPos, Vector2(x, y));
}

void XUITraceScroll::MoveTo(Vector2 position) {
  m_PrevPosition = std::exchange(m_currentPos, position);
  UpdateViews();
}

// A view's handler may destroy the other view, or this area.
void XUITraceScroll::UpdateViews() {
  // Both handles are copied first, so no member is read once a handler has run.
  const Handle<XUITraceView> content = m_ContentView, background = m_BackgroundView;
  if (content) content->UpdateView();
  if (background) background->UpdateView();
}

void XUITraceScroll::SetViewport(const Handle<RectTransform>& viewport) {
  m_Viewport = viewport;
  if (IsActive()) CanvasUpdates::RequestLayoutRebuild(*this);
  MarkForLayout();
}

RectTransform& XUITraceScroll::ViewRect() const { return m_Viewport ? *m_Viewport : GetRectTransform(); }

float XUITraceScroll::ViewLength() const { return ViewRect().Size()[ScrollAxis()]; }

bool XUITraceScroll::Takes(const PointerEvent& event) const {
  return event.button == MouseButton::Left && IsActive();
}

std::optional<Vector2> XUITraceScroll::PointerInView(const PointerEvent& event) const {
  return ScreenPoints::ToLocal(ViewRect(), event.position, event.PressCamera());
}

void XUITraceScroll::OnInitializePotentialDrag(PointerEvent& event) {
  if (Takes(event)) m_Velocity = {};
}

void XUITraceScroll::OnBeginDrag(PointerEvent& event) {
  if (!Takes(event)) return;
  m_PointerStartLocalCursor = PointerInView(event).value_or(Vector2());
  m_ContentStartPosition = m_currentPos;
  m_Dragging = m_IsDragged = true;
}

void XUITraceScroll::OnDrag(PointerEvent& event) {
  if (!Takes(event)) return;
  // Measured from the start of the drag, not from the last event: a cursor gone from 10 to 30
  // moves a start of -100 to -80. A finger that went past a limit must therefore come back as far
  // before the content follows.
  if (const auto pointer = PointerInView(event))
    MoveTo(EnsureInRectangle(*pointer - m_PointerStartLocalCursor + m_ContentStartPosition));
}

void XUITraceScroll::OnEndDrag(PointerEvent& event) {
  if (!Takes(event)) return;
  m_Dragging = false;
  m_IsDragged = true;
}

// Forces a layout only until Rebuild has reported one, and not from within a running rebuild,
// which would be entered a second time.
void XUITraceScroll::EnsureLayoutHasRebuilt() {
  if (!m_HasRebuiltLayout && !CanvasUpdates::IsRebuildingLayout()) CanvasUpdates::Force();
}

void XUITraceScroll::Rebuild(CanvasStage stage) {
  if (stage == CanvasStage::PostLayout) m_HasRebuiltLayout = true;
}

void XUITraceScroll::OnEnable() {
  CanvasUpdates::RequestLayoutRebuild(*this);
  MarkForLayout();
}

// The end of a drag does not reach a disabled area, so the drag ends here; else no fling would follow the
// next release.
void XUITraceScroll::OnDisable() {
  CanvasUpdates::Withdraw(*this);
  // Clearing the layout flag makes the area wait for a fresh layout after it is enabled again.
  m_HasRebuiltLayout = m_Dragging = false;
  StopMovement();
  Layout::MarkForRebuild(GetRectTransform());
}

void XUITraceScroll::OnLateUpdate() {
  EnsureLayoutHasRebuilt();
  const float deltaTime = Time::UnscaledDelta();
  // The limit is for the squared speed, so anything below 0.00001 counts as standing still.
  if (!m_Dragging && !(SqrLength(m_Velocity) < 1e-10f)) Coast(deltaTime);
  if (m_Dragging && m_Inertia) FollowDrag(deltaTime);
}

// The step in which an axis's speed runs out does not move along it.
void XUITraceScroll::Coast(float deltaTime) {
  Vector2 position = m_currentPos;
  for (Axis axis : kAxes) {
    float& speed = m_Velocity[axis];
    if (!m_Inertia) {
      speed = 0;
      continue;
    }
    // The power makes the decay depend on elapsed time, not on the number of frames: at a rate of
    // 0.25 and a scale of 1, speed halves in half a second.
    speed *= std::pow(m_DecelerationRate, deltaTime * mSpeedScale);
    if (std::abs(speed) < mStopThreshold) speed = 0;
    position[axis] += speed * deltaTime;
  }
  if (m_Velocity != Vector2()) MoveTo(EnsureInRectangle(position));
}

// The previous position moves only with the position, so a finger at rest keeps the speed of its last step.
void XUITraceScroll::FollowDrag(float deltaTime) {
  if (!(deltaTime > 0)) return;
  const Vector2 dragSpeed = (m_currentPos - m_PrevPosition) / deltaTime;
  // Moves the speed part of the way to that of the drag: a frame of 0.02 with a scale of 10 closes
  // a fifth of the gap, so 0 goes to 100 for a drag at 500.
  m_Velocity += (dragSpeed - m_Velocity) * Clamp01(deltaTime * mVelocityScale);
}

void XUITraceScroll::Describe(Class<XUITraceScroll, UIComponent>& c) {
  using T = XUITraceScroll;
  c.Publish("XFrameWork.XUITraceScroll");
  c.Field<&T::m_currentPos>("m_currentPos");
  c.Field<&T::m_size>("m_size");
  c.Field<&T::IsHorizontal>("IsHorizontal");
  c.Field<&T::m_Velocity>("m_Velocity");
  c.Field<&T::refreshMode>("refreshMode");
  c.Field<&T::refreshCustom>("refreshCustom");
  c.Field<&T::m_Viewport>("m_Viewport", Stored);
  c.Field<&T::m_Inertia>("m_Inertia", Stored);
  c.Field<&T::m_DecelerationRate>("m_DecelerationRate", Stored);
  c.Field<&T::mStopThreshold>("mStopThreshold", Stored);
  c.Field<&T::mSpeedScale>("mSpeedScale", Stored);
  c.Field<&T::mVelocityScale>("mVelocityScale", Stored);
  c.Field<&T::m_ContentView>("m_ContentView", Stored);
  c.Field<&T::m_BackgroundView>("m_BackgroundView", Stored);

  // Scripts set the viewport through the setter, so that a change also requests a new layout.
  c.Property<&T::Viewport, &T::SetViewport>("viewport");
  c.Property<[](const T& self) { return &self.ViewRect(); }>("viewRect");
  // These members are registered above under their own names and here again under the names for
  // scripts, so a renamed member has two entries to keep in step.
  c.Field<&T::m_Inertia>("inertia", Scripted);
  c.Field<&T::m_DecelerationRate>("decelerationRate", Scripted);
  c.Field<&T::m_Velocity>("velocity", Scripted);
  c.Field<&T::mStopThreshold>("stopThreshold", Scripted);
  c.Field<&T::mSpeedScale>("speedScale", Scripted);
  c.Field<&T::mVelocityScale>("velocityScale", Scripted);
  c.Field<&T::m_ContentView>("ContentView", Scripted);
  c.Field<&T::m_BackgroundView>("BackgroundView", Scripted);

  c.Method<&T::OnInitializePotentialDrag>("OnInitializePotentialDrag");
  c.Method<&T::OnBeginDrag>("OnBeginDrag");
  c.Method<&T::OnEndDrag>("OnEndDrag");
  c.Method<&T::OnDrag>("OnDrag");
  c.Method<&T::EnsureInRectangle>("EnsureInRectangle");
  c.Method<&T::Rebuild>("Rebuild");
  c.Method<&T::LayoutComplete>("LayoutComplete");
  c.Method<&T::GraphicUpdateComplete>("GraphicUpdateComplete");
  c.Method<&T::StopMovement>("StopMovement");
  c.Method<&T::CurrentPosition>("CurrentPosition");
  c.Method<&T::RefreshToTarget>("RefreshToTarget");
  c.Method<&T::DoRefreshToTarget>("DoRefreshToTarget");
  c.Method<&T::GetConstrainCount>("GetConstrainCount");
}
ENGINE_CLASS(XUITraceScroll);
ENGINE_ENUM(UITraceDirection, "XFrameWork.UITraceDirection", TOPORRIGHT, LEFTORBOTTOM);

}  // namespace XFrameWork
