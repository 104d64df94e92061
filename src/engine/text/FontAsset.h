#pragma once

#include <unordered_map>

#include "engine/gfx/Material.h"
#include "engine/text/FontFace.h"

namespace Engine {

struct Glyph {
  // Empty for a blank.
  Handle<Texture> atlas;
  // Its shape without any margin: in ems from the pen, and in the atlas.
  Rect box;
  Rect uv;
  // In ems.
  float advance = 0;
};

// A font with an atlas of distance fields, to which glyphs are added as they are needed. It is made from a
// ".ttf", ".otf" or ".ttc" file, whose settings may name "fallbacks" and a "material".
class FontAsset final : public Asset {
 public:
  static constexpr int kAtlasSide = 2048;
  // How many atlas pixels the field reaches beyond a shape. A material's "_GradientScale" is one more.
  static constexpr int kSpread = 7;

  explicit FontAsset(std::unique_ptr<FontFace> face);

  const FontFace::Metrics& GetMetrics() const { return mMetrics; }
  // The one that its texts share: its own, or "Builtin/Text.mat".
  Handle<Material> GetMaterial() const;

  // From this font, then its fallbacks, then those of the active settings. Null when none has it. The pointer
  // is good until the end of the frame.
  const Glyph* FindGlyph(char32_t code);
  // A stroke that is stretched into underlines.
  const Glyph& Underline();

  static void Describe(Class<FontAsset, Asset>& c);

  std::vector<Handle<FontAsset>> fallbacks;

 private:
  const Glyph* OwnGlyph(char32_t code);
  const Glyph* SearchFonts(const std::vector<Handle<FontAsset>>& fonts, char32_t code,
                           std::vector<const FontAsset*>& asked);
  Glyph AddGlyph(const FontFace::Picture& picture);
  PixelArea Allot(int width, int height);

  std::unique_ptr<FontFace> mFace;
  FontFace::Metrics mMetrics;
  Handle<Material> mMaterial;
  // Also remembers what the face lacks.
  std::unordered_map<char32_t, std::optional<Glyph>> mGlyphs;
  std::optional<Glyph> mUnderline;
  std::vector<Handle<ImageTexture>> mPages;
  // The used part of the last page's top row.
  PixelArea mShelf;
};

}  // namespace Engine
