/*
 * Packs pictures into one atlas and reads it back as sprites on a shared texture. Combine decodes
 * the files, lets Place choose the positions and size, pastes each picture with its margin, and
 * writes the members ahead of the PNG. Decode splits the two at the first newline and makes one
 * sprite for each member. Part then picks a sprite, or its texture, by the sprite's name.
 */
#include "engine/gfx/PictureSettings.h"
#include "engine/gfx/SpriteAtlas.h"
#include "engine/script/Class.h"

// A packed atlas is a line of JSON that lists its members, then one PNG picture.
namespace Engine {
namespace {

constexpr int kMaxAtlasSide = 4096;
// Around each picture, filled with its edge pixels, so that filtering never reaches a neighbour.
constexpr int kMargin = 2;

// Position and size describe the picture alone, without its margin.
struct AtlasMember {
  static void Describe(Class<AtlasMember>& c) {
    c.Field<&AtlasMember::name>("name", Stored);
    c.Field<&AtlasMember::position>("position", Stored);
    c.Field<&AtlasMember::size>("size", Stored);
    c.Field<&AtlasMember::settings>("settings", Stored);
  }

  std::string name;
  Vector2Int position;
  Vector2Int size;
  PictureSettings settings;
};
ENGINE_CLASS(AtlasMember);

// Lays the members out in rows, and gives the height that they take.
int PlaceInRows(const std::vector<AtlasMember*>& tallestFirst, int width) {
  Vector2Int cursor;
  int top = 0;
  for (AtlasMember* member : tallestFirst) {
    const Vector2Int cell = member->size + 2 * kMargin;
    // Taller than any width tried, so Place moves on to the next one.
    if (cell.x > width) return INT32_MAX;
    // The next row starts below the tallest cell so far.
    if (cursor.x + cell.x > width) cursor = {0, top};
    member->position = cursor + kMargin;
    cursor.x += cell.x;
    top = std::max(top, cursor.y + cell.y);
  }
  return top;
}

// The size of the narrowest picture, a power of two wide, that is no taller than that.
Vector2Int Place(std::vector<AtlasMember>& members) {
  // Sorts pointers, so the members themselves stay in the order of the pictures that Combine
  // pastes by index.
  std::vector<AtlasMember*> tallestFirst;
  for (AtlasMember& member : members) tallestFirst.push_back(&member);
  std::ranges::stable_sort(tallestFirst,
                           [](AtlasMember* a, AtlasMember* b) { return a->size.y > b->size.y; });
  // Two pictures of 30 x 20 need cells of 34 x 24. Widths 16 and 32 are too narrow for one; at 64
  // they take two rows, 48 high, which gives 64 x 48. Each try overwrites the positions of the
  // last.
  for (int width = 16; width <= kMaxAtlasSide; width *= 2) {
    if (const int height = PlaceInRows(tallestFirst, width); height <= width)
      return {width, std::max(height, 1)};
  }
  throw FormatError(Concat("its pictures do not fit in ", kMaxAtlasSide, " x ", kMaxAtlasSide, " pixels"));
}

void PasteWithMargin(Image& atlas, const Image& picture, Vector2Int position) {
  atlas.Paste(picture, position.x, position.y);
  const Vector2Int last(picture.Width() - 1, picture.Height() - 1);
  for (int y = -kMargin; y <= last.y + kMargin; ++y) {
    for (int x = -kMargin; x <= last.x + kMargin; ++x) {
      // Skips the inside of the picture, already pasted, so that only the margin is written. Clamp
      // then gives each margin pixel the nearest edge pixel.
      if (x == 0 && y >= 0 && y <= last.y) x = last.x + 1;
      atlas.Set(position.x + x, position.y + y, picture.Get(Clamp(x, 0, last.x), Clamp(y, 0, last.y)));
    }
  }
}

Bytes Combine(const std::vector<AssetFile>& files) {
  std::vector<AtlasMember> members;
  std::vector<Image> pictures;
  for (const AssetFile& file : files) {
    const std::string name(AssetTitle(file.path));
    // Sprites are looked up by name, so a second one of the same name could not be told apart.
    if (std::ranges::count(members, name, &AtlasMember::name))
      throw FormatError(Concat("two of its pictures are named \"", name, '"'));
    const Image& picture = pictures.emplace_back(Image::Decode(file.bytes));
    members.push_back({name, {}, {picture.Width(), picture.Height()}, PictureSettings::Of(file)});
  }

  const Vector2Int size = Place(members);
  Image atlas(size.x, size.y);
  for (size_t i = 0; i < members.size(); ++i) PasteWithMargin(atlas, pictures[i], members[i].position);
  return ToBytes(Concat(ToJson(members), '\n', AsText(atlas.EncodePng())));
}

// The members as one line of JSON, then the picture.
ByteSpan PictureOf(const AssetFile& file) {
  // The JSON is a single line, so its end is the first newline; the PNG may hold more of them.
  return ByteSpan(file.bytes).subspan(AsText(file.bytes).find('\n') + 1);
}

Handle<Object> Decode(AssetFile& file, const AssetResolver&) {
  const std::string_view text = AsText(file.bytes);
  const auto members = FromJson<std::vector<AtlasMember>>(text.substr(0, text.find('\n')));
  // The first member says how the texture is filtered.
  const PictureSettings settings = members.empty() ? PictureSettings() : members[0].settings;
  const Handle<Texture> texture = settings.MakeTexture(Image::Decode(PictureOf(file)), AssetTitle(file.path));

  std::vector<Handle<Sprite>> sprites;
  // Binds by position, so it must follow the order of AtlasMember's fields. Each sprite is laid
  // out by its own settings, though the texture uses the first member's.
  for (const auto& [name, position, size, own] : members) {
    sprites.push_back(Sprite::New(texture, own.LayoutAt({position.x, position.y, size.x, size.y})));
    sprites.back()->SetName(name);
  }
  return NewAsset<SpriteAtlas>(std::move(sprites));
}

Handle<Object> Part(Object& whole, std::string_view title, const ClassInfo& wanted) {
  const Handle<Sprite> sprite = static_cast<SpriteAtlas&>(whole).Find(title);
  // Also returns here when no sprite has that title, with null. A wanted class that Sprite
  // satisfies gets the sprite; otherwise one that ImageTexture satisfies gets the texture shared
  // by all.
  if (!sprite || ClassOf<Sprite>().IsA(wanted)) return sprite;
  return ClassOf<ImageTexture>().IsA(wanted) ? sprite->GetTexture() : nullptr;
}

}  // namespace

ENGINE_ASSET_KIND({.extensions = {kAtlasExtension},
                   .types = {&typeid(SpriteAtlas), &typeid(Sprite), &typeid(ImageTexture)},
                   .decode = Decode,
                   .combine = Combine,
                   .part = Part,
                   .decodedSize = [](const AssetFile& file) { return Image::DecodedSize(PictureOf(file)); }});

}  // namespace Engine
