/*
 * Turns picture files into textures, a whole picture into a sprite, and ".sprite" files into
 * sprites. PictureSettings::Of reads the settings that go with a picture, and MakeTexture puts
 * them on the texture, including a sprite layout. SpriteOfPicture later takes that layout from the
 * texture and fills in the rectangle, so the settings are not read again.
 */
#include "engine/gfx/PictureSettings.h"
#include "engine/script/Class.h"

namespace Engine {
namespace {

// Does the reading of DecodePicture and drops the results, so that bad settings or image data
// raise their error at this stage.
void CheckPicture(AssetFile& file, const SourceReader&) {
  PictureSettings::Of(file);
  Image::Decode(file.bytes);
}

Handle<Object> DecodePicture(AssetFile& file, const AssetResolver&) {
  return PictureSettings::Of(file).MakeTexture(Image::Decode(file.bytes), AssetTitle(file.path));
}

// The cast relies on `whole` coming from DecodePicture. A sprite is made only if the wanted class
// is Sprite or one of its bases.
Handle<Object> SpriteOfPicture(Object& whole, std::string_view, const ClassInfo& wanted) {
  auto& texture = static_cast<ImageTexture&>(whole);
  if (!ClassOf<Sprite>().IsA(wanted)) return nullptr;
  SpriteLayout layout = texture.spriteLayout;
  // Covers the whole picture: a texture of 64 by 32 gives a rectangle from (0, 0) to (64, 32).
  layout.rect = Rect::FromMinMax({}, texture.Size());
  return Sprite::New(&texture, layout);
}

// A ".sprite" file: a rectangle of a texture, or only the tag of the atlas that holds a sprite of its title.
struct SpriteFile : SpriteLayout {
  static void Describe(Class<SpriteFile>& c) {
    c.Field<&SpriteFile::texture>("texture", Stored);
    c.Field<&SpriteFile::atlas>("atlas", Stored);
    c.Field<&SpriteFile::rect>("rect", Stored);
    c.Field<&SpriteFile::pivot>("pivot", Stored);
    c.Field<&SpriteFile::pixelsPerUnit>("pixelsPerUnit", Stored);
    c.Field<&SpriteFile::border>("border", Stored);
  }

  Handle<Texture> texture;
  std::string atlas;
};
ENGINE_CLASS(SpriteFile);

Handle<Object> DecodeSprite(AssetFile& file, const AssetResolver& resolver) {
  SpriteFile data;
  Template::ReadFields(&data, ClassOf<SpriteFile>(), JsonDocument(AsText(file.bytes)).Root(), file.path,
                       resolver);
  if (!data.texture && data.atlas.empty()) throw FormatError("a sprite needs a \"texture\" or an \"atlas\"");
  // A texture wins if both are given. With the atlas alone, the sprite starts without a texture
  // and carries the tag. SpriteFile derives from SpriteLayout, so `data` serves as the layout.
  const Handle<Sprite> sprite =
      data.texture ? Sprite::New(data.texture, data) : NewAsset<Sprite>(nullptr, data, data.atlas);
  sprite->SetName(std::string(AssetTitle(file.path)));
  return sprite;
}

}  // namespace

ENGINE_ASSET_KIND({.extensions = {".png", ".jpg", ".jpeg", ".pkm"},
                   .types = {&typeid(ImageTexture), &typeid(Sprite)},
                   .decode = DecodePicture,
                   .prepare = CheckPicture,
                   .part = SpriteOfPicture,
                   .decodedSize = [](const AssetFile& file) { return Image::DecodedSize(file.bytes); }});
ENGINE_ASSET_KIND(
    {.extensions = {".sprite"}, .types = {&typeid(Sprite)}, .decode = DecodeSprite, .isJson = true});

PictureSettings PictureSettings::Of(const AssetFile& file) {
  PictureSettings settings;
  // Without settings the defaults stand. The resolver is empty because no field here refers to an
  // asset.
  if (!file.settings.empty())
    Template::ReadFields(&settings, ClassOf<PictureSettings>(), JsonDocument(file.settings).Root(),
                         file.path + ".settings", {});
  // Written as a negation so that NaN is refused as well.
  if (!(settings.pixelsPerUnit > 0)) throw FormatError("\"pixelsPerUnit\" must be above 0");
  return settings;
}

Handle<ImageTexture> PictureSettings::MakeTexture(Image image, std::string_view name) const {
  const Handle<ImageTexture> texture = NewAsset<ImageTexture>(std::move(image), mipmaps);
  texture->SetName(std::string(name));
  texture->filterMode = filterMode;
  texture->wrapMode = wrapMode;
  // Only the pivot, the pixels per unit and the border matter here; SpriteOfPicture replaces the
  // rectangle.
  texture->spriteLayout = LayoutAt({});
  return texture;
}

// An area at (10, 20) of 30 by 40 becomes the rectangle from (10, 20) to (40, 60).
SpriteLayout PictureSettings::LayoutAt(PixelArea area) const {
  const Vector2 corner(area.x, area.y);
  return {Rect::FromMinMax(corner, corner + Vector2(area.width, area.height)), pivot, pixelsPerUnit, border};
}

void PictureSettings::Describe(Class<PictureSettings>& c) {
  c.Field<&PictureSettings::filterMode>("filterMode", Stored);
  c.Field<&PictureSettings::wrapMode>("wrapMode", Stored);
  c.Field<&PictureSettings::mipmaps>("mipmaps", Stored);
  c.Field<&PictureSettings::pivot>("pivot", Stored);
  c.Field<&PictureSettings::pixelsPerUnit>("pixelsPerUnit", Stored);
  c.Field<&PictureSettings::border>("border", Stored);
}
ENGINE_CLASS(PictureSettings);

}  // namespace Engine
