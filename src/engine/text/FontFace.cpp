/*
 * Reads font files through FreeType and draws their glyphs as pictures of coverage. All faces
 * share one library, which is started at first use and dropped in the release phase. Each face
 * keeps its file's bytes, and opens itself again from them when it finds its library gone. Load
 * puts a glyph into the face's single slot, from which GetMetrics and Draw read before the next
 * load replaces it.
 */
#include "engine/text/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <utility>

#include "engine/base/Error.h"
#include "engine/scene/Frame.h"

namespace Engine {
namespace {

// A glyph that is larger than this many ems is taken for damage.
constexpr unsigned kMaxGlyphEms = 8;

// Closing it closes its faces. They hold it weakly, and so know.
std::shared_ptr<FT_LibraryRec_> gLibrary;
const FrameHook kRelease(Phase::Release, FontFace::ResetLibrary);

const std::shared_ptr<FT_LibraryRec_>& Library() {
  if (!gLibrary) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library)) throw InvalidOperationError("the font library cannot start");
    gLibrary.reset(library, FT_Done_FreeType);
  }
  return gLibrary;
}

Image ToImage(const FT_Bitmap& bitmap) {
  // An image without pixels is how callers recognize a blank.
  if (bitmap.width == 0 || bitmap.rows == 0) return {};
  Image image(bitmap.width, bitmap.rows, TextureFormat::R8);
  // FreeType's rows run from the top and may be padded to the pitch, while the image starts at the
  // bottom. Of ten rows, row 0 goes to row 9.
  for (unsigned row = 0; row < bitmap.rows; ++row)
    std::copy_n(bitmap.buffer + row * bitmap.pitch, bitmap.width,
                &image.Data()[(bitmap.rows - 1 - row) * bitmap.width]);
  return image;
}

class FileFace final : public FontFace {
 public:
  // Opening the face at once makes a bad file fail here and not at the first glyph.
  explicit FileFace(Bytes file) : mFile(std::move(file)) { Face(); }
  ~FileFace() override { Close(); }

  Metrics GetMetrics() override {
    const FT_Face face = Face();
    const float em = face->units_per_EM;
    const float ascender = face->ascender / em, descender = face->descender / em;
    // The slot measures in 64ths of a pixel at 48 pixels to an em, so 2112 gives 0.6875. A font
    // without an H uses its ascender.
    const float capHeight = Load('H') ? face->glyph->metrics.horiBearingY / (64.f * kSampleSize) : ascender;
    // The descender is negative. A height of 1.2, an ascender of 0.9 and a descender of -0.25
    // leave a gap of 0.05.
    return {ascender, descender, capHeight, std::max(0.f, face->height / em - ascender + descender)};
  }

  std::optional<Picture> Draw(char32_t code) override {
    if (!Load(code)) return std::nullopt;
    const FT_GlyphSlot glyph = mFace->glyph;
    // The size is tested before rendering, so nothing above 384 pixels a side is drawn.
    if (std::max(glyph->bitmap.width, glyph->bitmap.rows) > kMaxGlyphEms * kSampleSize ||
        FT_Render_Glyph(glyph, FT_RENDER_MODE_NORMAL)) {
      return std::nullopt;
    }
    // The row count is unsigned, and without the cast a glyph that reaches below the baseline
    // would wrap around. A top of 5 with 12 rows gives -7.
    const Vector2 offset(glyph->bitmap_left, glyph->bitmap_top - static_cast<int>(glyph->bitmap.rows));
    return Picture{ToImage(glyph->bitmap), offset, glyph->linearHoriAdvance / 65536.f};
  }

 private:
  FT_Face Face() {
    // A living library means that mFace is open. Once it has expired, mFace is stale and must not
    // be used or closed.
    if (!mLibrary.expired()) return mFace;
    if (FT_New_Memory_Face(Library().get(), mFile.data(), std::ssize(mFile), 0, &mFace))
      throw FormatError("not a TrueType or OpenType font");
    mLibrary = Library();
    if (!FT_IS_SCALABLE(mFace) || FT_Set_Pixel_Sizes(mFace, 0, kSampleSize)) {
      // A throwing constructor runs no destructor, so the face is closed here.
      Close();
      throw FormatError("the font has no outlines");
    }
    return mFace;
  }

  void Close() {
    // Closing the library has already closed its faces, so a face is closed only while the library
    // lives. A second call does nothing.
    if (!std::exchange(mLibrary, {}).expired()) FT_Done_Face(mFace);
  }

  // Unhinted, since one picture serves every size.
  bool Load(char32_t code) {
    // Index 0 is the font's sign for a missing character. It counts as lacking, which lets
    // fallbacks be asked.
    const FT_UInt index = FT_Get_Char_Index(Face(), code);
    return index != 0 && !FT_Load_Glyph(mFace, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP);
  }

  // FreeType reads from these bytes for as long as the face is open, so they must neither move nor
  // change.
  Bytes mFile;
  std::weak_ptr<FT_LibraryRec_> mLibrary;
  FT_Face mFace = nullptr;
};

}  // namespace

std::unique_ptr<FontFace> FontFace::FromFile(Bytes file) {
  return std::make_unique<FileFace>(std::move(file));
}

void FontFace::ResetLibrary() { gLibrary.reset(); }

}  // namespace Engine
