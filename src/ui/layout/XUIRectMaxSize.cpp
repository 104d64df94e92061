/*
 * Gives its rectangle the preferred size of one target plus padding, up to a maximum. Start stores
 * the rectangle and asks for a layout pass; layout passes and rectangle changes then call Fit for
 * an axis.
 */
#include "ui/layout/XUIRectMaxSize.h"

#include "engine/script/Class.h"
#include "engine/ui/LayoutGroup.h"

namespace XFrameWork {

using namespace Engine;

void XUIRectMaxSize::OnStart() {
  selfRectTran = &GetRectTransform();
  Layout::MarkForRebuild(*selfRectTran);
}

void XUIRectMaxSize::OnRectChanged() {
  for (Axis axis : kAxes) Fit(axis);
}

// Without a layout group beside it there is no padding to add.
void XUIRectMaxSize::Fit(Axis axis) {
  if (!target || !selfRectTran || !(axis == kAxisX ? controlWidth : controlHeight)) return;
  // Looked up on each call, so a layout group that is added or removed later is taken into
  // account.
  const Handle<LayoutGroup> group = GetSceneObject()->GetComponent<LayoutGroup>();
  const float padding = group ? group->GetPadding().Total(axis) : 0;
  const float wanted = Layout::PreferredSize(*target, axis) + padding;
  // With a maximum of 400, a wanted 350 stays and 520 becomes 400.
  selfRectTran->SetSize(axis, std::min(wanted, axis == kAxisX ? maxWidth : maxHeight));
}

void XUIRectMaxSize::Describe(Class<XUIRectMaxSize, UIComponent>& c) {
  using T = XUIRectMaxSize;
  c.Field<&T::maxWidth>("maxWidth", Stored);
  c.Field<&T::maxHeight>("maxHeight", Stored);
  c.Field<&T::controlWidth>("controlWidth", Stored);
  c.Field<&T::controlHeight>("controlHeight", Stored);
  c.Field<&T::target>("target", Stored);
  c.Field<&T::selfRectTran>("selfRectTran", Stored);
}
ENGINE_CLASS(XUIRectMaxSize);

}  // namespace XFrameWork
