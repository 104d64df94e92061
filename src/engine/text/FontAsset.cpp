/*
 * Supplies glyphs from a font face, drawing each at its first request. A picture from the face
 * becomes a distance field, gets a cell on the last atlas page, and is remembered with its box in
 * ems and its place in the atlas, so one entry serves every text size. Characters that the font
 * lacks are sought in the fallbacks, depth first. The pages and the shelf that is being filled are
 * shared by all glyphs and the underline.
 */
#include "engine/text/FontAsset.h"

#include "engine/assets/AssetKind.h"
#include "engine/script/Class.h"
#include "engine/text/DistanceField.h"
#include "engine/text/TextMaterial.h"
#include "engine/text/TextSettings.h"

namespace Engine {
namespace {

constexpr float kEm = FontFace::kSampleSize;

// A full bar of 28 by 3 pixels whose lower edge is 7 pixels under the baseline. At 48 pixels to an
// em it spans about -0.146 to -0.083 ems.
FontFace::Picture UnderlinePicture() {
  constexpr int kWidth = 4 * FontAsset::kSpread, kThickness = 3, kDepth = 7;
  Image bar(kWidth, kThickness, TextureFormat::R8);
  std::ranges::fill(bar.Data(), 255);
  return {std::move(bar), {0, -kDepth}};
}

Handle<Object> DecodeFont(AssetFile& file, const AssetResolver& resolver) {
  const Handle<FontAsset> font = NewAsset<FontAsset>(FontFace::FromFile(std::move(file.bytes)));
  if (!file.settings.empty())
    Template::ReadFields(font.Get(), ClassOf<FontAsset>(), JsonDocument(file.settings).Root(), file.path,
                         resolver);
  return font;
}

}  // namespace

// The metrics are read from mFace, so it must stay declared before mMetrics.
FontAsset::FontAsset(std::unique_ptr<FontFace> face)
    : mFace(std::move(face)), mMetrics(mFace->GetMetrics()) {}

Handle<Material> FontAsset::GetMaterial() const { return mMaterial ? mMaterial : TextMaterial::Default(); }

const Glyph* FontAsset::FindGlyph(char32_t code) {
  if (const Glyph* own = OwnGlyph(code)) return own;
  // Fallbacks may lead in a circle.
  static std::vector<const FontAsset*> asked;
  // Starting with this font keeps a circle from asking it again. Both searches share the list, so
  // the second skips what the first has asked.
  asked.assign({this});
  const Glyph* found = SearchFonts(fallbacks, code, asked);
  return found ? found : SearchFonts(TextSettings::Active()->fallbacks, code, asked);
}

// Goes into a font's own fallbacks before its next sibling. For the fallbacks A and B, where A
// falls back to C, the order is A, C, B.
const Glyph* FontAsset::SearchFonts(const std::vector<Handle<FontAsset>>& fonts, char32_t code,
                                    std::vector<const FontAsset*>& asked) {
  for (const Handle<FontAsset>& font : fonts) {
    if (!font || std::ranges::count(asked, font.Get())) continue;
    asked.push_back(font.Get());
    if (const Glyph* own = font->OwnGlyph(code)) return own;
    if (const Glyph* further = SearchFonts(font->fallbacks, code, asked)) return further;
  }
  return nullptr;
}

const Glyph* FontAsset::OwnGlyph(char32_t code) {
  // The entry is made before drawing. If the face has nothing to draw it stays empty, and the next
  // request returns null without asking the face again.
  const auto [entry, isNew] = mGlyphs.try_emplace(code);
  std::optional<Glyph>& glyph = entry->second;
  if (isNew) {
    if (const auto picture = mFace->Draw(code)) glyph = AddGlyph(*picture);
  }
  return glyph ? &*glyph : nullptr;
}

const Glyph& FontAsset::Underline() {
  if (!mUnderline) mUnderline = AddGlyph(UnderlinePicture());
  return *mUnderline;
}

Glyph FontAsset::AddGlyph(const FontFace::Picture& picture) {
  // A blank, such as a space, takes no room in the atlas and only moves the pen.
  if (picture.coverage.Data().empty()) return {.advance = picture.advance / kEm};
  const Image field = MakeDistanceField(picture.coverage, kSpread);
  const PixelArea cell = Allot(field.Width(), field.Height());
  // Allot may have added a page, so the last one is looked up only after it.
  mPages.back()->Paste(field, cell.x, cell.y);

  const Vector2 size(picture.coverage.Width(), picture.coverage.Height());
  // Steps over the field's margin to the shape. In a cell at x = 1 the shape starts at 8, and a
  // width of 20 gives u from 8/2048 to 28/2048.
  const Vector2 corner(cell.x + kSpread, cell.y + kSpread);
  return {mPages.back(), Rect::FromMinMax(picture.offset / kEm, (picture.offset + size) / kEm),
          Rect::FromMinMax(corner / float{kAtlasSide}, (corner + size) / float{kAtlasSide}),
          picture.advance / kEm};
}

// A pixel stays free to the left of each cell and below it, so that filtering reads no neighbour.
PixelArea FontAsset::Allot(int width, int height) {
  // Starts a new shelf on top of the tallest cell of the full one. With 2000 pixels used, a cell
  // of 50 needs 2051 and moves up.
  if (mShelf.width + width + 1 > kAtlasSide) mShelf = {.y = mShelf.y + mShelf.height};
  // A page whose texture is gone is replaced like a full one, and the shelf starts over at the
  // bottom.
  if (mPages.empty() || !mPages.back() || mShelf.y + height + 1 > kAtlasSide) {
    mPages.push_back(ImageTexture::New(Image(kAtlasSide, kAtlasSide, TextureFormat::R8)));
    mPages.back()->SetName(Name() + " Atlas");
    mShelf = {};
  }
  const PixelArea cell{mShelf.width + 1, mShelf.y + 1, width, height};
  mShelf.width += width + 1;
  mShelf.height = std::max(mShelf.height, height + 1);
  return cell;
}

void FontAsset::Describe(Class<FontAsset, Asset>& c) {
  c.Publish("Engine.FontAsset");
  c.Field<&FontAsset::fallbacks>("fallbacks");
  c.Field<&FontAsset::mMaterial>("material", Stored);
  c.Property<&FontAsset::GetMaterial>("material");
}
ENGINE_CLASS(FontAsset);

// Preparing opens the font once and drops it, so an unusable file already fails there. The bytes
// are not moved, as decoding still needs them.
ENGINE_ASSET_KIND({.extensions = {".ttf", ".otf", ".ttc"},
                   .types = {&typeid(FontAsset)},
                   .decode = DecodeFont,
                   .prepare = [](AssetFile& file, const SourceReader&) { FontFace::FromFile(file.bytes); }});

}  // namespace Engine
