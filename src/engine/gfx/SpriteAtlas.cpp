/*
 * Answers name lookups over a list of sprites. Find returns the list's own sprite by a linear
 * search, and GetSprite copies that result, so scripts, which are given only the copying methods
 * here, do not reach the originals through them.
 */
#include "engine/gfx/SpriteAtlas.h"

#include "engine/scene/Frame.h"
#include "engine/script/Class.h"

namespace Engine {

Event<const std::string&, SpriteAtlas::Answer> SpriteAtlas::requested;
static const FrameHook kForgetHandlers(Phase::Release, [] { SpriteAtlas::requested.Clear(); });

Handle<Sprite> SpriteAtlas::Find(std::string_view name) const {
  for (const Handle<Sprite>& sprite : mSprites) {
    // Of two sprites with one name the earlier wins.
    if (sprite && sprite->Name() == name) return sprite;
  }
  return nullptr;
}

Handle<Sprite> SpriteAtlas::GetSprite(std::string_view name) const {
  const Handle<Sprite> sprite = Find(name);
  return sprite ? sprite->Copy() : nullptr;
}

std::vector<Handle<Sprite>> SpriteAtlas::GetSprites() const {
  std::vector<Handle<Sprite>> copies;
  for (const Handle<Sprite>& sprite : mSprites) {
    // Empty handles are skipped, so the result can be shorter than SpriteCount.
    if (sprite) copies.push_back(sprite->Copy());
  }
  return copies;
}

void SpriteAtlas::Describe(Class<SpriteAtlas, Asset>& c) {
  c.Publish("Engine.SpriteAtlas");
  c.Property<&SpriteAtlas::SpriteCount>("spriteCount");
  c.Method<&SpriteAtlas::GetSprite>("GetSprite");
  c.Method<&SpriteAtlas::GetSprites>("GetSprites");
}
ENGINE_CLASS(SpriteAtlas);

}  // namespace Engine
