#pragma once

#include "engine/base/Event.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/Sprite.h"

namespace Engine {

// Draws a sprite in its object's x and y. Neighbours with the same material and texture share a draw.
class SpriteRenderer final : public Renderer {
 public:
  const Handle<Sprite>& GetSprite() const { return mSprite; }
  void SetSprite(Handle<Sprite> sprite);

  Bounds WorldBounds() const override;
  void OnEnable() override;

  static void Describe(Class<SpriteRenderer, Renderer>& c);

  Color color = kWhite;
  bool flipX = false;
  bool flipY = false;
  // After it has been given another sprite.
  Event<SpriteRenderer&> spriteChanged;

 private:
  void AddItems(DrawList& list, DrawItem item) override;
  void AskForTexture();
  Rect FlippedRect() const;

  Handle<Sprite> mSprite;
};

}  // namespace Engine
