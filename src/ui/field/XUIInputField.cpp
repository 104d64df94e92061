/*
 * Adapts the base field for windows. Scripts reach it through the three published methods, while
 * the overrides change where the caret goes on focus, what the caret's parent is and what happens
 * to a selection range that does not fit the text.
 */
#include "ui/field/XUIInputField.h"

#include "engine/script/Class.h"

namespace XFrameWork {

using namespace Engine;

void XUIInputField::SetOnChangeEvent(Callback<void(std::string)> luaFunction) {
  Require(m_OnValueChanged, "onValueChanged").Add(std::move(luaFunction));
}

void XUIInputField::SetOnEndEditEvent(Callback<void(std::string)> luaFunction) {
  Require(m_OnEndEdit, "onEndEdit").Add(std::move(luaFunction));
}

void XUIInputField::SetPlaceHolderText(std::string text) {
  // The placeholder is kept as a plain Graphic, so one that is not a text is reported here instead
  // of being ignored.
  auto* label = dynamic_cast<UIText*>(&Require(m_Placeholder, "placeholder"));
  if (!label) throw TypeError("the placeholder is not a UIText");
  label->SetText(std::move(text));
}

void XUIInputField::OnFocus() {
  XUIInputFieldBase::OnFocus();
  // Comes after the base, so that it has the last word on the selection; with 5 units of text both
  // ends go to 5.
  if (!m_OnFocusSelectAll) CollapseStringTo(TextLength());
}

Handle<Transform> XUIInputField::GetCareParent() const {
  if (m_CareParent) return m_CareParent;
  return XUIInputFieldBase::GetCareParent();
}

void XUIInputField::MakeSureRangeValid(Range& range, int textLength) const {
  // With 5 units, start 3 and length 4 reach 7, so the range becomes the whole text, 0 and 5.
  // Start 2 and length 3 still fit.
  if (range.start < 0 || range.start + range.length > textLength) range = {0, textLength};
}

void XUIInputField::Describe(Class<XUIInputField, XUIInputFieldBase>& c) {
  c.Publish("XFrameWork.XUIInputField");
  c.Field<&XUIInputField::m_CareParent>("m_CareParent", Stored);
  c.Method<&XUIInputField::SetOnChangeEvent>("SetOnChangeEvent");
  c.Method<&XUIInputField::SetOnEndEditEvent>("SetOnEndEditEvent");
  c.Method<&XUIInputField::SetPlaceHolderText>("SetPlaceHolderText");
}
ENGINE_CLASS(XUIInputField);

}  // namespace XFrameWork
