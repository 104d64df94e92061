/*
 * Adds up the preferred sizes of the listed rectangles along an axis and gives its own rectangle
 * the limited result. Fit does nothing until selfRectTran is set, which TakeOver does on enable
 * and on start; later layout passes and rectangle changes lead back to Fit.
 */
#include "ui/layout/XUIListLayout.h"

#include "engine/script/Class.h"

namespace XFrameWork {

using namespace Engine;

void XUIListLayout::TakeOver() {
  selfRectTran = &GetRectTransform();
  Layout::MarkForRebuild(*selfRectTran);
  for (Axis axis : kAxes) Fit(axis);
}

void XUIListLayout::OnRectChanged() {
  for (Axis axis : kAxes) Fit(axis);
}

// Setting the same size again announces nothing, so the fit in OnRectChanged comes to rest.
void XUIListLayout::Fit(Axis axis) {
  if (!selfRectTran || !(axis == kAxisX ? controlWidth : controlHeight)) return;
  float sum = padding ? padding->Total(axis) : 0;
  for (const Handle<RectTransform>& target : targets) {
    if (target) sum += Layout::PreferredSize(*target, axis);
  }
  const float least = axis == kAxisX ? minWidth : minHeight;
  const float most = axis == kAxisX ? maxWidth : maxHeight;
  // With limits 100 and 300, a sum of 80 gives 100 and 400 gives 300. With limits 100 and 50, a
  // sum of 120 gives 50; std::clamp would be undefined there.
  selfRectTran->SetSize(axis, sum < least ? least : std::min(sum, most));
}

void XUIListLayout::Describe(Class<XUIListLayout, UIComponent>& c) {
  using T = XUIListLayout;
  c.Field<&T::minWidth>("minWidth", Stored);
  c.Field<&T::minHeight>("minHeight", Stored);
  c.Field<&T::maxWidth>("maxWidth", Stored);
  c.Field<&T::maxHeight>("maxHeight", Stored);
  c.Field<&T::controlWidth>("controlWidth", Stored);
  c.Field<&T::controlHeight>("controlHeight", Stored);
  c.Field<&T::padding>("padding", Stored);
  c.Field<&T::selfRectTran>("selfRectTran", Stored);
  c.Field<&T::targets>("targets", Stored);
}
ENGINE_CLASS(XUIListLayout);

}  // namespace XFrameWork
