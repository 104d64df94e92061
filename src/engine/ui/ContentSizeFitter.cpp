/*
 * Resizes an object, one axis at a time, to the minimum or preferred size that Layout::Measure
 * reports for it; changing a mode only asks for a layout, and the size is written when SetLayout
 * is called.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/AxisProperties.h"

namespace Engine {

void ContentSizeFitter::SetFit(Axis axis, FitMode mode) {
  if (Change(axis == kAxisX ? mHorizontalFit : mVerticalFit, mode)) MarkForLayout();
}

void ContentSizeFitter::SetLayout(Axis axis) {
  if (Fit(axis) == FitMode::Unconstrained) return;
  const LayoutSizes sizes = Layout::Measure(GetRectTransform(), axis);
  // With a minimum of 40 and a preferred size of 120, MinSize gives 40 and PreferredSize 120.
  GetRectTransform().SetSize(axis, Fit(axis) == FitMode::MinSize ? sizes.min : sizes.preferred);
}

void ContentSizeFitter::Describe(Class<ContentSizeFitter, UIComponent>& c) {
  c.Publish("Engine.ContentSizeFitter");
  c.Field<&ContentSizeFitter::mHorizontalFit>("horizontalFit", Stored);
  c.Field<&ContentSizeFitter::mVerticalFit>("verticalFit", Stored);
  AxisProperties<&ContentSizeFitter::Fit, &ContentSizeFitter::SetFit>(c, "horizontalFit", "verticalFit");
}
ENGINE_CLASS(ContentSizeFitter);
ENGINE_ENUM(ContentSizeFitter::FitMode, "Engine.ContentSizeFitter.FitMode", Unconstrained, MinSize,
            PreferredSize);

}  // namespace Engine
