/*
 * Feeds the stored string, font and style to the typesetter. Measuring and generating both go
 * through Loaded(), so a change of style alone breaks the lines anew without parsing the text
 * again.
 */
#include "engine/text/TextBlock.h"

#include "engine/base/Enum.h"
#include "engine/text/TextSettings.h"

namespace Engine {

Handle<FontAsset> TextBlock::GetFont() const { return mFont ? mFont : TextSettings::Active()->defaultFont; }

float TextBlock::PreferredWidth() { return Loaded().Measure(Style(), kInfinity).x; }

float TextBlock::PreferredHeight() { return Loaded().Measure(Style(), TextBox().width).y; }

void TextBlock::GenerateInfo(const Typesetter::Ink& ink) {
  Loaded().Generate(Style(), TextBox(), ink, *mInfo);
}

TextStyle TextBlock::Style() const {
  return {mHorizontalAlignment, mVerticalAlignment, mOverflow, mWraps, mMargin, mLineSpacing};
}

// The font is compared besides the flag, because GetFont can change without a setter, as when
// other settings are installed. Without a font it loads on each call, which leaves no characters.
Typesetter& TextBlock::Loaded() {
  const Handle<FontAsset> font = GetFont();
  if (!mIsLoaded || !font || font != mTypesetter.Font()) mTypesetter.Load(mText, font, mFontSize, mRichText);
  mIsLoaded = true;
  return mTypesetter;
}

ENGINE_ENUM(HorizontalAlignment, "Engine.HorizontalAlignment", Left, Center, Right);
ENGINE_ENUM(VerticalAlignment, "Engine.VerticalAlignment", Top, Middle, Bottom, Baseline, Capline, Geometry);
ENGINE_ENUM(TextOverflow, "Engine.TextOverflow", Overflow, Ellipsis, Masking, Truncate);

}  // namespace Engine
