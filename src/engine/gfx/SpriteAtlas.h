#pragma once

#include "engine/base/Event.h"
#include "engine/gfx/Sprite.h"

namespace Engine {

// Named sprites that share a texture.
class SpriteAtlas final : public Asset {
 public:
  using Answer = Callback<void(Handle<SpriteAtlas>)>;
  // Raised with its tag when a sprite needs an atlas that it was not loaded with. Emptied at shutdown.
  static Event<const std::string&, Answer> requested;

  explicit SpriteAtlas(std::vector<Handle<Sprite>> sprites) : mSprites(std::move(sprites)) {}

  int SpriteCount() const { return static_cast<int>(mSprites.size()); }
  // Its own sprites, which their users must not destroy.
  const std::vector<Handle<Sprite>>& Sprites() const { return mSprites; }
  Handle<Sprite> Find(std::string_view name) const;
  // Copies that belong to the caller; see Sprite::Copy. The first is empty for an unknown name.
  Handle<Sprite> GetSprite(std::string_view name) const;
  std::vector<Handle<Sprite>> GetSprites() const;

  static void Describe(Class<SpriteAtlas, Asset>& c);

 private:
  std::vector<Handle<Sprite>> mSprites;
};

}  // namespace Engine
