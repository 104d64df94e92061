/*
 * Collects the sprites of the pictures at or below a path and creates one scene object for each,
 * in the order in which the asset sources list them. All sprites are gathered before the first
 * object is made, so an empty result only logs an error. Objects are not remembered, and another
 * call adds another set.
 */
#include "diagnostics/testscenes/SpriteSheetSpawner.h"

#include "engine/assets/AssetSources.h"
#include "engine/assets/BuiltinAssets.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/script/Class.h"

namespace XApp {

using namespace Engine;

void SpriteSheetSpawner::Spawn() {
  std::vector<Handle<Sprite>> sprites;
  for (const std::string& path : AssetSources().Paths()) {
    // The added slash keeps a folder "Map" from also taking in "Map2/a.png".
    if (path != spriteSheetPath && !path.starts_with(spriteSheetPath + "/")) continue;
    // Only pictures give sprites; decoding the rest would only cost time.
    if (!path.ends_with(".png") && !path.ends_with(".jpg")) continue;
    // Pictures without a sprite are left out here, so names and positions have no gaps.
    if (const Handle<Sprite> sprite = BuiltinAssets::Find<Sprite>(path)) sprites.push_back(sprite);
  }
  if (sprites.empty()) return Log::Error("No sprites found in the given path.");
  for (size_t index = 0; index < sprites.size(); ++index) {
    const Handle<SceneObject> object = SceneObject::New(Concat("Sprite_", index));
    object->AddComponent<SpriteRenderer>()->SetSprite(sprites[index]);
    // With offset (1, 0), the third sprite stands 2 to the right of startPosition.
    object->GetTransform()->SetPosition({startPosition + offset * static_cast<float>(index), 0});
  }
}

void SpriteSheetSpawner::Describe(Class<SpriteSheetSpawner, Component>& c) {
  c.Field<&SpriteSheetSpawner::spriteSheetPath>("spriteSheetPath", Stored);
  c.Field<&SpriteSheetSpawner::startPosition>("startPosition", Stored);
  c.Field<&SpriteSheetSpawner::offset>("offset", Stored);
  // Scene events call it by this name; the engine's first-run step does not.
  c.Message<&SpriteSheetSpawner::Spawn>("OnStart");
}
ENGINE_CLASS(SpriteSheetSpawner);

}  // namespace XApp
