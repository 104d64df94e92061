#pragma once

#include <string>

#include "engine/reflect/Handle.h"

namespace Engine {
class Sprite;
}

// Where the height texture of a map sprite lies. This is below the map, since a widget needs it too.
namespace XFrameWork::HeightTexture {

inline constexpr std::string_view kFolder = "Map/Sprite2D/Height";

// After the sprite's texture: "tree-02" gives "tree_H".
std::string NameOf(Engine::Sprite& sprite);
// "" without a sprite.
std::string PathOf(const Engine::Handle<Engine::Sprite>& sprite);

}  // namespace XFrameWork::HeightTexture
