/*
 * Adds to the engine's scroll area a flag that remembers a drag, and makes the view known to the
 * scripts. Both drag handlers let the base class act first and then only ever raise the flag. The
 * rest is the description of the class: Describe publishes it, has one helper list the stored
 * fields and another the layout members, and then adds the fields that are meant for scripts.
 */
#include "ui/scroll/XScrollRect.h"

#include "engine/script/Class.h"

namespace XFrameWork {

using namespace Engine;

namespace {

// An enumeration has one table, so the base class's two are repeated for the tables under this class.
enum class OwnMovementType { Unrestricted, Elastic, Clamped };
// A value that is added or moved in the base class's enumeration must be changed here too, or the
// table under this class no longer agrees with it.
enum class OwnScrollbarVisibility { Permanent, AutoHide, AutoHideAndExpandViewport };

// The member pointer picks the size at compile time, so one function serves six properties:
// preferredHeight, for example, reads `preferred` from Measure(kAxisY). Each read measures again,
// and because Measure is virtual, a subclass's own sizes are what the scripts see.
template <Axis axis, float LayoutSizes::*Size>
float LayoutSize(XScrollRect& self) {
  return self.Measure(axis).*Size;
}

}  // namespace

void XScrollRect::OnBeginDrag(PointerEvent& event) {
  ScrollArea::OnBeginDrag(event);
  // Read after the base class has handled the event. The |= keeps a flag that is already set, even
  // when this event starts no drag.
  m_IsDragged |= m_Dragging;
}

void XScrollRect::OnEndDrag(PointerEvent& event) {
  ScrollArea::OnEndDrag(event);
  // Judged by the button, so the end of a left-button drag raises the flag again even if a script
  // cleared it during the drag.
  m_IsDragged |= event.button == MouseButton::Left;
}

void XScrollRect::DescribeStored(Members<XScrollRect>& c) {
  using T = XScrollRect;
  c.Field<&T::m_Content>("m_Content", Stored);
  c.Field<&T::m_Horizontal>("m_Horizontal", Stored);
  c.Field<&T::m_Vertical>("m_Vertical", Stored);
  c.Field<&T::m_MovementType>("m_MovementType", Stored);
  c.Field<&T::m_Elasticity>("m_Elasticity", Stored);
  c.Field<&T::m_Inertia>("m_Inertia", Stored);
  c.Field<&T::m_DecelerationRate>("m_DecelerationRate", Stored);
  c.Field<&T::m_ScrollSensitivity>("m_ScrollSensitivity", Stored);
  c.Field<&T::m_Viewport>("m_Viewport", Stored);
  c.Field<&T::m_HorizontalScrollbar>("m_HorizontalScrollbar", Stored);
  c.Field<&T::m_VerticalScrollbar>("m_VerticalScrollbar", Stored);
  c.Field<&T::m_HorizontalScrollbarVisibility>("m_HorizontalScrollbarVisibility", Stored);
  c.Field<&T::m_VerticalScrollbarVisibility>("m_VerticalScrollbarVisibility", Stored);
  c.Field<&T::m_HorizontalScrollbarSpacing>("m_HorizontalScrollbarSpacing", Stored);
  c.Field<&T::m_VerticalScrollbarSpacing>("m_VerticalScrollbarSpacing", Stored);
  // These last three fields are described twice, here under their member names and in Describe
  // under shorter ones for scripts. Both names reach the same member, so a change through one
  // shows through the other.
  c.Field<&T::mStopThreshold>("mStopThreshold", Stored);
  c.Field<&T::mSpeedScale>("mSpeedScale", Stored);
  c.Field<&T::mVelocityScale>("mVelocityScale", Stored);
}

void XScrollRect::DescribeLayout(Members<XScrollRect>& c) {
  using T = XScrollRect;
  c.Property<&LayoutSize<kAxisX, &LayoutSizes::min>>("minWidth");
  c.Property<&LayoutSize<kAxisX, &LayoutSizes::preferred>>("preferredWidth");
  c.Property<&LayoutSize<kAxisX, &LayoutSizes::flexible>>("flexibleWidth");
  c.Property<&LayoutSize<kAxisY, &LayoutSizes::min>>("minHeight");
  c.Property<&LayoutSize<kAxisY, &LayoutSizes::preferred>>("preferredHeight");
  c.Property<&LayoutSize<kAxisY, &LayoutSizes::flexible>>("flexibleHeight");
  c.Property<&T::LayoutPriority>("layoutPriority");
  // The measured sizes are dropped in this method and the next, so a call matters only for what a
  // subclass's Measure does on the way.
  c.Method<[](T& self) { self.Measure(kAxisX); }>("CalculateLayoutInputHorizontal");
  c.Method<[](T& self) { self.Measure(kAxisY); }>("CalculateLayoutInputVertical");
  c.Method<[](T& self) { self.SetLayout(kAxisX); }>("SetLayoutHorizontal");
  c.Method<[](T& self) { self.SetLayout(kAxisY); }>("SetLayoutVertical");
  c.Method<&T::Rebuild>("Rebuild");
  c.Method<&T::LayoutComplete>("LayoutComplete");
  c.Method<&T::GraphicUpdateComplete>("GraphicUpdateComplete");
  c.Method<&T::EnsureLayoutHasRebuilt>("EnsureLayoutHasRebuilt");
}

void XScrollRect::Describe(Class<XScrollRect, ScrollArea>& c) {
  c.Publish("XFrameWork.XScrollRect");
  DescribeStored(c);
  DescribeLayout(c);
  // Described only as Scripted, unlike the three below, which are also in the stored list.
  c.Field<&XScrollRect::m_Velocity>("m_Velocity", Scripted);
  c.Field<&XScrollRect::mStopThreshold>("stopThreshold", Scripted);
  c.Field<&XScrollRect::mSpeedScale>("speedScale", Scripted);
  c.Field<&XScrollRect::mVelocityScale>("velocityScale", Scripted);
}
ENGINE_CLASS(XScrollRect);
ENGINE_ENUM(OwnMovementType, "XFrameWork.XScrollRect.MovementType", Unrestricted, Elastic, Clamped);
ENGINE_ENUM(OwnScrollbarVisibility, "XFrameWork.XScrollRect.ScrollbarVisibility", Permanent, AutoHide,
            AutoHideAndExpandViewport);

}  // namespace XFrameWork
