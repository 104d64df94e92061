/*
 * Indexes the sprites of an atlas by name and lists the fields that are stored with it. Init has
 * to run before a lookup, which finds nothing in the empty map.
 */
#include "render/gpuinst/XGPUInstAtlas.h"

#include "engine/base/OrderedMap.h"
#include "engine/script/Class.h"

namespace XFrameWork {

using namespace Engine;

void XGPUInstAtlas::Init() {
  if (!mSpriteDict.empty()) return;
  // The map holds copies, so a later change to spriteArr does not reach it.
  for (const SpriteData& sprite : spriteArr) mSpriteDict.emplace(sprite.name, sprite);
}

const SpriteData* XGPUInstAtlas::operator[](const std::string& name) const {
  return FindValue(mSpriteDict, name);
}

void SpriteData::Describe(Class<SpriteData>& c) {
  c.Field<&SpriteData::name>("name", Stored);
  c.Field<&SpriteData::x>("x", Stored);
  c.Field<&SpriteData::y>("y", Stored);
  c.Field<&SpriteData::atlasId>("atlasId", Stored);
  c.Field<&SpriteData::uv>("uv", Stored);
  c.Field<&SpriteData::width>("width", Stored);
  c.Field<&SpriteData::height>("height", Stored);
}
ENGINE_CLASS(SpriteData);

// mSpriteDict is left out, since Init derives it from spriteArr.
void XGPUInstAtlas::Describe(Class<XGPUInstAtlas, Asset>& c) {
  c.Field<&XGPUInstAtlas::asset>("asset", Stored);
  c.Field<&XGPUInstAtlas::width>("width", Stored);
  c.Field<&XGPUInstAtlas::height>("height", Stored);
  c.Field<&XGPUInstAtlas::spriteArr>("spriteArr", Stored);
}
ENGINE_CLASS(XGPUInstAtlas);

}  // namespace XFrameWork
