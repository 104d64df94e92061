/*
 * Describes to scripts what the classes derived from TextBlock share. Each one passes its own
 * Class object, and T becomes that class. The fields bind the members themselves, whereas the
 * properties go through the getters and setters, so that a change made there reaches
 * OnTextChanged.
 */
#pragma once

#include "engine/script/Class.h"
#include "engine/text/TextBlock.h"

namespace Engine {

template <class T, class Base>
void TextBlock::DescribeText(Class<T, Base>& c) {
  c.template Field<&TextBlock::mText>("text", Stored);
  c.template Field<&TextBlock::mFont>("font", Stored);
  c.template Field<&TextBlock::mFontSize>("fontSize", Stored);
  c.template Field<&TextBlock::mRichText>("richText", Stored);
  c.template Field<&TextBlock::mHorizontalAlignment>("horizontalAlignment", Stored);
  c.template Field<&TextBlock::mVerticalAlignment>("verticalAlignment", Stored);
  c.template Field<&TextBlock::mOverflow>("overflowMode", Stored);
  c.template Field<&TextBlock::mWraps>("wordWrap", Stored);
  c.template Field<&TextBlock::mMargin>("margin", Stored);
  c.template Field<&TextBlock::mLineSpacing>("lineSpacing", Stored);

  // The string has no state for "none", so a missing one is set as an empty one.
  constexpr auto setText = [](T& self, std::optional<std::string> text) {
    self.SetText(std::move(text).value_or(""));
  };
  c.template Property<&TextBlock::GetText, setText>("text");
  c.template Property<&TextBlock::GetFont, &TextBlock::SetFont>("font");
  c.template Property<&TextBlock::FontSize, &TextBlock::SetFontSize>("fontSize");
  c.template Property<&TextBlock::IsRichText, &TextBlock::SetRichText>("richText");
  c.template Property<&TextBlock::GetHorizontalAlignment, &TextBlock::SetHorizontalAlignment>(
      "horizontalAlignment");
  c.template Property<&TextBlock::GetVerticalAlignment, &TextBlock::SetVerticalAlignment>(
      "verticalAlignment");
  c.template Property<&TextBlock::GetOverflow, &TextBlock::SetOverflow>("overflowMode");
  c.template Property<&TextBlock::Wraps, &TextBlock::SetWraps>("wordWrap");
  c.template Property<&TextBlock::Margin, &TextBlock::SetMargin>("margin");
  c.template Property<&TextBlock::LineSpacing, &TextBlock::SetLineSpacing>("lineSpacing");
  c.template Property<&TextBlock::PreferredWidth>("preferredWidth");
  c.template Property<&TextBlock::PreferredHeight>("preferredHeight");
  // Hands out the shared pointer, so a script may keep the tables beyond the text's life. The next
  // regeneration refills the same object under it.
  c.template Property<&TextBlock::SharedInfo>("textInfo");
  // TextBlock has no such method: T must bring its own, or this does not compile.
  c.template Method<&T::Regenerate>("Regenerate");
}

}  // namespace Engine
