/*
 * Makes glyphs by arithmetic instead of reading a font file: FixedFace draws them, FixedFont wraps
 * it in an asset, and UseFixedFont installs that asset as the default.
 */
#include "support/FixedFont.h"

#include "engine/base/Unicode.h"
#include "engine/text/TextSettings.h"

namespace Testing {
namespace {

using namespace Engine;

class FixedFace final : public FontFace {
 public:
  FixedFace(char32_t first, char32_t last) : mFirst(first), mLast(last) {}

  Metrics GetMetrics() override { return {.ascender = 0.75f, .descender = -0.25f, .capHeight = 0.75f}; }

  std::optional<Picture> Draw(char32_t code) override {
    // Both ends belong to the range. A narrow range lets a test ask for characters that the font
    // lacks.
    if (code < mFirst || code > mLast) return std::nullopt;
    Picture picture{.advance = kSampleSize / 2};
    // A blank keeps its empty image, so the fill below touches nothing, but it still advances.
    if (!IsWhiteSpace(code))
      picture.coverage = Image(kSampleSize / 2, kSampleSize * 3 / 4, TextureFormat::R8);
    std::ranges::fill(picture.coverage.Data(), 255);
    return picture;
  }

 private:
  char32_t mFirst;
  char32_t mLast;
};

}  // namespace

Handle<FontAsset> FixedFont(char32_t first, char32_t last) {
  return NewAsset<FontAsset>(std::make_unique<FixedFace>(first, last));
}

Handle<FontAsset> UseFixedFont(char32_t first, char32_t last) {
  const Handle<TextSettings> settings = NewAsset<TextSettings>();
  settings->defaultFont = FixedFont(first, last);
  TextSettings::Install(settings);
  return settings->defaultFont;
}

}  // namespace Testing
