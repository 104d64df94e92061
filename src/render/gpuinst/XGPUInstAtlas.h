#pragma once

#include <unordered_map>

#include "engine/math/Vector.h"
#include "engine/scene/Asset.h"

namespace XFrameWork {

// Texture coordinates in the order of the quad's vertices: bottom left, bottom right, top left, top right.
using SpriteCorners = std::array<Engine::Vector2, 4>;

// Its position and size are in pixels.
struct SpriteData {
  static void Describe(Engine::Class<SpriteData>& c);

  std::string name;
  int x = 0;
  int y = 0;
  int atlasId = 0;
  SpriteCorners uv{};
  int width = 0;
  int height = 0;
};

// Where the sprites of a render lie in the texture of its material.
class XGPUInstAtlas final : public Engine::Asset {
 public:
  // Builds the map of names, once. The first sprite of a name wins.
  void Init();
  // Null for an unknown name.
  const SpriteData* operator[](const std::string& name) const;

  static void Describe(Engine::Class<XGPUInstAtlas, Engine::Asset>& c);

  // The texture's name and size.
  std::string asset;
  int width = 0;
  int height = 0;
  std::vector<SpriteData> spriteArr;

 private:
  std::unordered_map<std::string, SpriteData> mSpriteDict;
};

}  // namespace XFrameWork
