/*
 * Describes a rectangle of a texture as a sprite and derives its local size and texture
 * coordinates from the layout. A sprite with an atlas tag asks for its atlas at the first
 * GetTexture, and TakeFrom then swaps in the packed texture and layout. The geometry and UV
 * methods do not ask, so call GetTexture first when they have to match the packed sprite.
 */
#include "engine/gfx/Sprite.h"

#include "engine/base/Log.h"
#include "engine/gfx/SpriteAtlas.h"
#include "engine/script/Class.h"

namespace Engine {
namespace {

constexpr std::string_view kCopySuffix = "(Clone)";

Handle<Sprite> NewFromScript(const Handle<Texture>& texture, std::optional<Rect> rect, Vector2 pivot,
                             float pixelsPerUnit, Vector4 border) {
  const Rect whole = Rect::FromMinMax({}, texture->Size());
  return Sprite::New(texture, {rect.value_or(whole), pivot, pixelsPerUnit, border});
}

}  // namespace

Sprite::Sprite(Handle<Texture> texture, Layout layout, std::string atlasTag)
    : mTexture(std::move(texture)), mLayout(layout), mAtlasTag(std::move(atlasTag)) {}

Handle<Sprite> Sprite::New(const Handle<Texture>& texture, Vector2 pivot) {
  return New(texture, Layout{Rect::FromMinMax({}, texture->Size()), pivot});
}

Handle<Sprite> Sprite::New(const Handle<Texture>& texture, Layout layout) {
  const Rect rect = layout.rect;
  // Phrased as the negation of what is valid, so that a NaN, which fails every comparison, is
  // rejected as well. The pixelsPerUnit test does the same.
  if (!(rect.x >= 0 && rect.y >= 0 && rect.width > 0 && rect.height > 0 && rect.XMax() <= texture->Size().x &&
        rect.YMax() <= texture->Size().y)) {
    throw ArgumentError("rect", Concat(rect, " does not lie in a texture of ", texture->Size()));
  }
  if (!(layout.pixelsPerUnit > 0))
    throw ArgumentError("pixelsPerUnit", Concat("it must be above 0, got ", layout.pixelsPerUnit));
  const Handle<Sprite> sprite = NewAsset<Sprite>(texture, layout);
  sprite->SetName(texture->Name());
  return sprite;
}

Handle<Sprite> Sprite::Copy() const {
  // Takes the atlas tag along, so a copy made before the request asks for the atlas itself.
  const Handle<Sprite> copy = NewAsset<Sprite>(mTexture, mLayout, mAtlasTag);
  copy->SetName(Concat(Name(), kCopySuffix));
  return copy;
}

const Handle<Texture>& Sprite::GetTexture() {
  if (!mAtlasTag.empty()) RequestAtlas();
  return mTexture;
}

void Sprite::RequestAtlas() {
  // Cleared before the event is raised, so a listener that calls GetTexture does not start a
  // second request. The sprite asks once, whether or not an atlas comes.
  const std::string tag = std::exchange(mAtlasTag, {});
  RaiseGuarded(SpriteAtlas::requested, tag, Bind<&Sprite::TakeFrom>(this));
}

void Sprite::TakeFrom(const Handle<SpriteAtlas>& atlas) {
  // Cuts the name at the first suffix, so "Hero(Clone)(Clone)" looks up "Hero". Without a suffix,
  // find gives npos and substr keeps the whole name.
  if (const Handle<Sprite> packed =
          atlas ? atlas->Find(Name().substr(0, Name().find(kCopySuffix))) : nullptr) {
    // Texture and layout change together, because the rect is in pixels of that texture. With no
    // atlas or no match, both stay as they were.
    mTexture = packed->mTexture;
    mLayout = packed->mLayout;
  }
}

Rect Sprite::LocalRect() const {
  const Vector2 size = mLayout.rect.Size() / mLayout.pixelsPerUnit;
  // Puts the pivot at the origin: 200 x 100 pixels at 100 per unit with pivot (0.5, 0.5) give x
  // -1, y -0.5, width 2, height 1.
  return {-size.x * mLayout.pivot.x, -size.y * mLayout.pivot.y, size.x, size.y};
}

Bounds Sprite::GetBounds() const {
  const Rect rect = LocalRect();
  return Bounds::FromMinMax({rect.Min(), 0}, {rect.Max(), 0});
}

Rect Sprite::ToUV(Rect pixels) const {
  if (!mTexture) return {0, 0, 1, 1};
  const Vector2 size = mTexture->Size();
  // In a 256 x 256 texture, pixels from (64, 0) to (128, 128) become (0.25, 0) to (0.5, 0.5).
  return Rect::FromMinMax(pixels.Min() / size, pixels.Max() / size);
}

Rect Sprite::OuterUV() const { return ToUV(mLayout.rect); }

Rect Sprite::InnerUV() const {
  const Vector4 border = mLayout.border;
  // The border's x and y move the minimum corner inwards, its z and w the maximum corner.
  return ToUV(Rect::FromMinMax(mLayout.rect.Min() + Vector2(border.x, border.y),
                               mLayout.rect.Max() - Vector2(border.z, border.w)));
}

std::array<Vector2, 4> Sprite::UV() const {
  const Rect uv = OuterUV();
  // The order is minimum x with maximum y, the maximum corner, the minimum corner, then maximum x
  // with minimum y. Vertices paired with these must follow it.
  return {Vector2(uv.x, uv.YMax()), uv.Max(), uv.Min(), Vector2(uv.XMax(), uv.y)};
}

void Sprite::Describe(Class<Sprite, Asset>& c) {
  c.Publish("Engine.Sprite");
  c.Method<&NewFromScript>("New", Defaults(nullptr, Vector2(0.5f), 100.f, Vector4()));
  c.Property<&Sprite::GetTexture>("texture");
  c.Property<&Sprite::GetRect>("rect");
  c.Property<&Sprite::Pivot>("pivot");
  c.Property<&Sprite::PixelsPerUnit>("pixelsPerUnit");
  c.Property<&Sprite::Border>("border");
  c.Property<&Sprite::GetBounds>("bounds");
  c.Property<&Sprite::UV>("uv");
}
ENGINE_CLASS(Sprite);

}  // namespace Engine
