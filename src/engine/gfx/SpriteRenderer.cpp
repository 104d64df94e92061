/*
 * Turns a sprite into one textured quad in world space. SetSprite and OnEnable ask for the texture
 * ahead of time, and AddItems later draws with whatever has arrived by then, or not at all. Both
 * the quad and WorldBounds start from FlippedRect, so they cover the same area.
 */
#include "engine/gfx/SpriteRenderer.h"

#include "engine/base/Log.h"
#include "engine/script/Class.h"

namespace Engine {

void SpriteRenderer::SetSprite(Handle<Sprite> sprite) {
  // Assigning the same sprite again neither asks for a texture nor raises the event.
  if (std::exchange(mSprite, sprite) == sprite) return;
  AskForTexture();
  RaiseGuarded(spriteChanged, *this);
}

void SpriteRenderer::OnEnable() {
  Renderer::OnEnable();
  AskForTexture();
}

// The answer may load an atlas, which must not happen while a camera collects.
void SpriteRenderer::AskForTexture() {
  if (mSprite) mSprite->GetTexture();
}

// From the first corner of the picture, so a side may be negative.
Rect SpriteRenderer::FlippedRect() const {
  if (!mSprite) return {};
  const Rect rect = mSprite->LocalRect();
  const Vector2 sign(flipX ? -1 : 1, flipY ? -1 : 1);
  // With x from -0.25 to 0.75, flipX gives a start of 0.25 and a width of -1, which mirrors the
  // picture about the pivot.
  return Rect::FromMinMax(rect.Min() * sign, rect.Max() * sign);
}

Bounds SpriteRenderer::WorldBounds() const {
  const Rect rect = FlippedRect();
  // A flipped rectangle has negative sides, and abs makes them a proper extent again.
  return Bounds::FromSize({rect.Center(), 0}, {glm::abs(rect.Size()), 0})
      .Transformed(GetTransform()->LocalToWorld());
}

void SpriteRenderer::AddItems(DrawList& list, DrawItem item) {
  item.texture = mSprite ? mSprite->GetTexture().Get() : nullptr;
  if (!item.texture) return;

  const Matrix4& model = GetTransform()->LocalToWorld();
  const Rect rect = FlippedRect(), uv = mSprite->OuterUV();
  const Vector3 origin = MultiplyPoint(model, {rect.Min(), 0});
  // The first two columns of the model are the object's x and y axes in world space, so one corner
  // and two edges give all four corners.
  const Vector3 across = model[0] * rect.width, up = model[1] * rect.height;
  const Color32 tint(color);
  const BatchVertex corners[] = {{origin, tint, uv.Min()},
                                 {origin + up, tint, {uv.x, uv.YMax()}},
                                 {origin + up + across, tint, uv.Max()},
                                 {origin + across, tint, {uv.XMax(), uv.y}}};
  list.AddQuads(item, corners);
}

void SpriteRenderer::Describe(Class<SpriteRenderer, Renderer>& c) {
  c.Publish("Engine.SpriteRenderer");
  c.Field<&SpriteRenderer::mSprite>("sprite", Stored);
  c.Property<&SpriteRenderer::GetSprite, &SpriteRenderer::SetSprite>("sprite");
  c.Field<&SpriteRenderer::color>("color");
  c.Field<&SpriteRenderer::flipX>("flipX");
  c.Field<&SpriteRenderer::flipY>("flipY");
}
ENGINE_CLASS(SpriteRenderer);

}  // namespace Engine
