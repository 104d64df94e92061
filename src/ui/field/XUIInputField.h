/*
 * Declares the window version of the input field, which adds setters for scripts and overrides
 * several hooks of the base.
 */
#pragma once

#include "ui/field/XUIInputFieldBase.h"

namespace XFrameWork {

// The input field of windows.
class XUIInputField : public XUIInputFieldBase {
 public:
  // Each call adds one more listener.
  void SetOnChangeEvent(Engine::Callback<void(std::string text)> luaFunction);
  void SetOnEndEditEvent(Engine::Callback<void(std::string text)> luaFunction);
  void SetPlaceHolderText(std::string text);

  static void Describe(Engine::Class<XUIInputField, XUIInputFieldBase>& c);

 protected:
  void OnFocus() override;
  Engine::Handle<Engine::Transform> GetCareParent() const override;
  // CaretAnchor includes the composition, which a table built earlier may lack: with 4 slots,
  // caret 3 and 2 composed units give 5, which is out of range.
  bool IsTextLengthInRange() const override { return CaretAnchor() < Info().CharacterCount(); }
  void MakeSureRangeValid(Range& range, int textLength) const override;
  // Hides the placeholder during focus even while the text is empty.
  bool IsPlaceholderEnabled() const override { return !IsFocused(); }

 private:
  // Optional; without it the base chooses the parent.
  Engine::Handle<Engine::RectTransform> m_CareParent;
};

}  // namespace XFrameWork
