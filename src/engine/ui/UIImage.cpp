/*
 * Builds the mesh of a sprite or a plain coloured rectangle: whole, sliced, tiled or partly
 * filled. Setters mark the image dirty, and OnPopulateMesh later picks the builder from the type
 * and the fill amount. When the sprite has no texture yet, no mesh is made, and a task waits for
 * the texture and marks the image dirty again. Track registers the image with the atlas manager,
 * and ApplySprite is where a found sprite replaces the current one.
 */
#include "engine/ui/UIImage.h"

#include "engine/script/Class.h"

namespace Engine {
namespace {

constexpr float kReferencePixelsPerUnit = 100;
// Along each axis; more would be asked for only by mistake, and the tiles then grow instead.
constexpr float kMaxTiles = 128;

// A sprite of 50 pixels per unit gives 2, so 64 of its pixels measure 128 here.
float UnitsPerPixel(const Sprite& sprite) { return kReferencePixelsPerUnit / sprite.PixelsPerUnit(); }
Vector2 NativeSize(const Sprite& sprite) { return sprite.GetRect().Size() * UnitsPerPixel(sprite); }

// At the low and the high end of the axis.
Vector2 BordersAlong(const Sprite& sprite, Axis axis) {
  // The border holds both low sides first, x then y, and then both high sides, which is why the
  // high end lies two further on.
  return Vector2(sprite.Border()[axis], sprite.Border()[axis + 2]) * UnitsPerPixel(sprite);
}

// A stretch of one axis of a sliced or tiled image.
struct Strip {
  float from, to;
  float uvFrom, uvTo;
  bool isBorder;
};

// Cuts one axis into a low border, the middle and a high border, leaving out borders of no width.
// PopulateSliced crosses the strips of both axes to get its quads.
std::vector<Strip> StripsAlong(Axis axis, const Rect& rect, const Sprite& sprite, bool isTiled) {
  Vector2 borders = BordersAlong(sprite, axis);
  const float nativeMiddle = NativeSize(sprite)[axis] - borders[0] - borders[1];
  // Borders too wide for the rectangle shrink in proportion: 30 and 10 in a width of 20 become 15
  // and 5. The native middle is taken before this, from the full borders.
  if (borders[0] + borders[1] > rect.Size()[axis]) borders *= rect.Size()[axis] / (borders[0] + borders[1]);
  const float from = rect.Min()[axis] + borders[0], to = rect.Max()[axis] - borders[1];
  const float uvFrom = sprite.InnerUV().Min()[axis], uvTo = sprite.InnerUV().Max()[axis];

  std::vector<Strip> strips;
  if (borders[0] > 0) strips.push_back({rect.Min()[axis], from, sprite.OuterUV().Min()[axis], uvFrom, true});
  // A middle of 12800 with a native tile of 10 would need 1280 tiles, so the tile grows to 100 and
  // 128 of them do.
  const float tile =
      isTiled && nativeMiddle > 0 ? std::max(nativeMiddle, (to - from) / kMaxTiles) : to - from;
  const int tiles = CeilToInt((to - from) / tile);
  for (int i = 0; i < tiles; ++i) {
    // The last tile ends exactly at the border and shows only its part of the texture. A middle of
    // 100 with tiles of 30 gives four, the last from 90 to 100 with a third of the UV range.
    const float start = from + static_cast<float>(i) * tile, end = i + 1 == tiles ? to : start + tile;
    strips.push_back({start, end, uvFrom, Lerp(uvFrom, uvTo, (end - start) / tile), false});
  }
  if (borders[1] > 0) strips.push_back({to, rect.Max()[axis], uvTo, sprite.OuterUV().Max()[axis], true});
  return strips;
}

Vector2 PointIn(const Rect& rect, Vector2 share) { return rect.Min() + rect.Size() * share; }

}  // namespace

void UIImage::ChangeSprite(Handle<Sprite>& field, const Handle<Sprite>& sprite) {
  // Also from a destroyed sprite to none, which compare equal.
  if (sprite && field == sprite) return;
  field = sprite;
  SetAllDirty();
  Track();
}

void UIImage::Track() {
  // An image not yet created is skipped here, and OnEnable calls this again.
  if (AtlasManager::Enable() && IsCreated()) AtlasManager::TrackApplier(*this);
}

bool UIImage::ApplySprite(const Handle<Sprite>& foundSprite) {
  // The same texture means nothing new to show, so the image is not marked dirty for it.
  if (foundSprite->GetTexture() == MainTexture()) return false;
  (mOverrideSprite ? mOverrideSprite : mSprite) = foundSprite;
  SetAllDirty();
  return true;
}

void UIImage::OnEnable() {
  MaskableGraphic::OnEnable();
  Track();
}

void UIImage::OnDestroy() {
  if (AtlasManager::Enable()) AtlasManager::UnTrackApplier(*this);
}

void UIImage::SetType(Type type) {
  if (Change(mType, type)) SetAllDirty();
}

Handle<Texture> UIImage::MainTexture() const {
  return ActiveSprite() ? ActiveSprite()->GetTexture() : nullptr;
}

void UIImage::SetNativeSize() {
  if (ActiveSprite()) Resize(NativeSize(*ActiveSprite()));
}

LayoutSizes UIImage::Measure(Axis axis) {
  const Handle<Sprite> sprite = ActiveSprite();
  if (!sprite) return {0, 0};
  // A sliced or tiled image asks only for its two borders, since its middle can take any length.
  if (mType != Type::Sliced && mType != Type::Tiled) return {0, NativeSize(*sprite)[axis]};
  const Vector2 borders = BordersAlong(*sprite, axis);
  return {0, borders[0] + borders[1]};
}

Task UIImage::AwaitTexture() {
  // Waits a frame before the first test, so the image is not marked dirty inside the
  // OnPopulateMesh that started the task. It also ends when the sprite is gone.
  do co_await NextFrame();
  while (ActiveSprite() && !MainTexture());
  SetAllDirty();
}

void UIImage::OnPopulateMesh(VertexCollector& mesh) {
  const Handle<Sprite> sprite = ActiveSprite();
  if (sprite && !sprite->GetTexture()) {
    // Its atlas is on the way, and until then nothing is better than a white box.
    if (!mTextureWait.IsRunning() && IsActive()) mTextureWait = StartTask(AwaitTexture());
    return;
  }
  const Rect uv = sprite ? sprite->OuterUV() : Rect{0, 0, 1, 1};
  // Without a sprite these types fall through to the plain quad. A filled image at 1 or more does
  // too, and one at 0 adds nothing.
  if (sprite && (mType == Type::Sliced || mType == Type::Tiled)) {
    PopulateSliced(mesh, *sprite);
  } else if (mType != Type::Filled || mFillAmount >= 1) {
    mesh.AddQuad(AspectRect(), Color32(GetColor()), uv);
  } else if (mFillAmount > 0) {
    mFillMethod == FillMethod::Radial ? PopulateRadialFill(mesh, uv) : PopulateStraightFill(mesh, uv);
  }
}

Rect UIImage::AspectRect() const {
  const Rect rect = PixelAdjustedRect();
  const Vector2 native = mPreserveAspect && ActiveSprite() ? NativeSize(*ActiveSprite()) : Vector2();
  if (native.x <= 0 || native.y <= 0) return rect;
  // The smaller ratio fits both sides: 200 by 100 in a square of 100 becomes 100 by 50. The 50
  // left over is shared out by the pivot, 25 below and 25 above for a pivot of 0.5.
  const Vector2 size = native * std::min(rect.width / native.x, rect.height / native.y);
  const Vector2 min = rect.Min() + (rect.Size() - size) * GetRectTransform().Pivot();
  return Rect::FromMinMax(min, min + size);
}

void UIImage::PopulateSliced(VertexCollector& mesh, const Sprite& sprite) const {
  const Rect rect = PixelAdjustedRect();
  const std::vector<Strip> columns = StripsAlong(kAxisX, rect, sprite, mType == Type::Tiled);
  for (const Strip& y : StripsAlong(kAxisY, rect, sprite, mType == Type::Tiled)) {
    for (const Strip& x : columns) {
      // Only cells that are middle on both axes are left out, so the frame stays whole.
      if (!mFillCenter && !x.isBorder && !y.isBorder) continue;
      mesh.AddQuad(Rect::FromMinMax({x.from, y.from}, {x.to, y.to}), Color32(GetColor()),
                   Rect::FromMinMax({x.uvFrom, y.uvFrom}, {x.uvTo, y.uvTo}));
    }
  }
}

void UIImage::PopulateStraightFill(VertexCollector& mesh, const Rect& uv) const {
  const Axis axis = mFillMethod == FillMethod::Horizontal ? kAxisX : kAxisY;
  Vector2 min(0), max(1);
  if (mFillOrigin == (axis == kAxisX ? FillOrigin::Right : FillOrigin::Top)) {
    min[axis] = 1 - mFillAmount;
  } else {
    max[axis] = mFillAmount;
  }
  // The same shares cut the rectangle and the UVs, so the picture is cropped and not squeezed. At
  // 0.3 from the right, both keep 0.7 to 1.
  const auto partOf = [&](const Rect& whole) {
    return Rect::FromMinMax(PointIn(whole, min), PointIn(whole, max));
  };
  mesh.AddQuad(partOf(AspectRect()), Color32(GetColor()), partOf(uv));
}

// A fan from the middle, with a spoke at every eighth of a turn so that the corners are among its points.
void UIImage::PopulateRadialFill(VertexCollector& mesh, const Rect& uv) const {
  const Rect rect = AspectRect();
  const auto add = [&](Vector2 share) {
    mesh.AddVertex(Vector3(PointIn(rect, share), 0), Color32(GetColor()), PointIn(uv, share));
  };
  // Relies on the order of FillOrigin: bottom is -90 degrees, right 0, top 90 and left 180.
  const float start = (static_cast<float>(mFillOrigin) - 1) * kPi / 2;
  const float eighths = mFillAmount * 8;
  add(Vector2(0.5f));
  for (int spoke = 0; spoke <= CeilToInt(eighths); ++spoke) {
    // The last spoke stops at the exact amount: 0.3 is 2.4 eighths, so the spokes stand at 0, 45,
    // 90 and 108 degrees.
    const float turn = std::min(static_cast<float>(spoke), eighths) * kPi / 4;
    const float angle = start + (mFillClockwise ? -turn : turn);
    const Vector2 direction(std::cos(angle), std::sin(angle));
    // Dividing by the larger part pushes the point from the circle out to the square's edge, so 45
    // degrees lands on the corner (1, 1).
    add(0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
    // Vertex 0 is the middle and a spoke's vertex is its number plus one, so this joins the
    // previous spoke to the present one. The indices are absolute, so the mesh must be empty
    // beforehand.
    if (spoke > 0) mesh.AddTriangle(0, spoke, spoke + 1);
  }
}

void UIImage::Describe(Class<UIImage, MaskableGraphic>& c) {
  c.Publish("Engine.UIImage");
  c.Field<&UIImage::mSprite>("sprite", Stored);
  c.Field<&UIImage::mType>("type", Stored);
  c.Field<&UIImage::mPreserveAspect>("preserveAspect", Stored);
  c.Field<&UIImage::mFillCenter>("fillCenter", Stored);
  c.Field<&UIImage::mFillMethod>("fillMethod", Stored);
  c.Field<&UIImage::mFillOrigin>("fillOrigin", Stored);
  c.Field<&UIImage::mFillAmount>("fillAmount", Stored);
  c.Field<&UIImage::mFillClockwise>("fillClockwise", Stored);

  // These go through the setters, which clamp the amount and mark the image dirty; the fields
  // above name the members themselves.
  c.Property<&UIImage::GetSprite, &UIImage::SetSprite>("sprite");
  c.Property<&UIImage::OverrideSprite, &UIImage::SetOverrideSprite>("overrideSprite");
  c.Property<&UIImage::GetType, &UIImage::SetType>("type");
  c.Property<&UIImage::PreservesAspect, &UIImage::SetPreserveAspect>("preserveAspect");
  c.Property<&UIImage::FillsCenter, &UIImage::SetFillCenter>("fillCenter");
  c.Property<&UIImage::GetFillMethod, &UIImage::SetFillMethod>("fillMethod");
  c.Property<&UIImage::GetFillOrigin, &UIImage::SetFillOrigin>("fillOrigin");
  c.Property<&UIImage::FillAmount, &UIImage::SetFillAmount>("fillAmount");
  c.Property<&UIImage::FillsClockwise, &UIImage::SetFillClockwise>("fillClockwise");
}
ENGINE_CLASS(UIImage);
ENGINE_ENUM(UIImage::Type, "Engine.UIImage.Type", Simple, Sliced, Tiled, Filled);
ENGINE_ENUM(UIImage::FillMethod, "Engine.UIImage.FillMethod", Horizontal, Vertical, Radial);
ENGINE_ENUM(UIImage::FillOrigin, "Engine.UIImage.FillOrigin", Bottom, Right, Top, Left);

}  // namespace Engine
