/*
 * Derives the path of a sprite's height texture from its texture's name.
 */
#include "resources/HeightTexture.h"

#include "engine/gfx/Sprite.h"

namespace XFrameWork::HeightTexture {

std::string NameOf(Engine::Sprite& sprite) {
  const std::string& texture = sprite.GetTexture()->Name();
  // Cuts from the last '-' on: "big tree-a-02" ends as "big_tree_a_H". Without a '-' the whole
  // name stays.
  std::string name = texture.substr(0, texture.rfind('-'));
  std::ranges::replace_if(
      name, [](char c) { return c == ' ' || c == '|' || c == '-'; }, '_');
  return name + "_H";
}

std::string PathOf(const Engine::Handle<Engine::Sprite>& sprite) {
  return sprite ? Engine::Concat(kFolder, '/', NameOf(*sprite), ".png") : "";
}

}  // namespace XFrameWork::HeightTexture
