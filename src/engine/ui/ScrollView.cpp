/*
 * Gives the plain scroll view its normalized position, worked out from the measured boxes, and
 * ignores positions that only echo an update of the bars.
 */
#include "engine/ui/ScrollView.h"

#include "engine/script/Class.h"

namespace Engine {

// A bar clamps what it is told, and its echo would cut the bounce at an edge short.
void ScrollView::SetNormalizedPosition(float value, Axis axis) {
  if (!IsUpdatingScrollbars()) ScrollArea::SetNormalizedPosition(value, axis);
}

float ScrollView::PositionAlong(Axis axis) const {
  // With the view from 0 to 200 and the content from -150 to 350, 150 of the 300 hidden units are
  // passed, which gives 0.5. Content pulled beyond an edge gives values below 0 or above 1.
  const float passed = m_ViewBounds.Min()[axis] - m_ContentBounds.Min()[axis];
  const float hidden = m_ContentBounds.Size()[axis] - m_ViewBounds.Size()[axis];
  // Content that fits has nothing to divide by, so the result is just 0 or 1.
  return hidden > 0 ? passed / hidden : passed > 0;
}

void ScrollView::Describe(Class<ScrollView, ScrollArea>& c) {
  using T = ScrollView;
  c.Publish("Engine.ScrollView");
  // The members are protected in the base class, so C++ allows pointers to them here only when
  // they are named through this class.
  c.Field<&T::m_Content>("content", Stored);
  c.Field<&T::m_Viewport>("viewport", Stored);
  c.Field<&T::m_Horizontal>("horizontal", Stored);
  c.Field<&T::m_Vertical>("vertical", Stored);
  c.Field<&T::m_MovementType>("movementType", Stored);
  c.Field<&T::m_Elasticity>("elasticity", Stored);
  c.Field<&T::m_Inertia>("inertia", Stored);
  c.Field<&T::m_DecelerationRate>("decelerationRate", Stored);
  c.Field<&T::m_ScrollSensitivity>("scrollSensitivity", Stored);
  c.Field<&T::m_HorizontalScrollbar>("horizontalScrollbar", Stored);
  c.Field<&T::m_VerticalScrollbar>("verticalScrollbar", Stored);
  c.Field<&T::m_HorizontalScrollbarVisibility>("horizontalScrollbarVisibility", Stored);
  c.Field<&T::m_VerticalScrollbarVisibility>("verticalScrollbarVisibility", Stored);
  c.Field<&T::m_HorizontalScrollbarSpacing>("horizontalScrollbarSpacing", Stored);
  c.Field<&T::m_VerticalScrollbarSpacing>("verticalScrollbarSpacing", Stored);
}
ENGINE_CLASS(ScrollView);

}  // namespace Engine
