/*
 * Turns a sprite into a texture with a tiling and offset and hands both to a renderer. SetSprite
 * works out the rectangle and ends in SetTexture, which does the writing, and scripts may call
 * either one. Nothing is written while Render is unset.
 */
#include "scene/world/FxSpriteSettor.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/script/Class.h"

namespace XFrameWork {

using namespace Engine;

const PropertyId FxSpriteSettor::MAIN_TEX_ID("_MainTex");
const PropertyId FxSpriteSettor::MAIN_ST_ID("_Main_Tex_Tiling_And_Offset");

void FxSpriteSettor::OnCreate() {
  if (!Render) {
    Log::Error(Concat("[", Name(), "]FxSpriteSettor: Render is null\n",
                      "It ignores SetSprite and SetTexture until its Render is set to a particle renderer."));
  }
}

void FxSpriteSettor::SetSprite(const Handle<Sprite>& sprite) {
  if (!sprite) return SetTexture(nullptr, {1, 1, 0, 0});
  // Three corners describe an upright rectangle. Corners (0.5, 0.5), (1, 0.5) and (0.5, 0) give
  // the tiling (0.5, 0.5) and the offset (0.5, 0).
  const std::array<Vector2, 4> uv = sprite->UV();
  // Top left, top right and bottom left.
  SetTexture(sprite->GetTexture(), {uv[1].x - uv[0].x, uv[0].y - uv[2].y, uv[2].x, uv[2].y});
}

void FxSpriteSettor::SetTexture(const Handle<Texture>& texture, Vector4 ST) {
  if (!Render) return;
  // mPropBlock keeps its old values here; the next texture overwrites both of them.
  if (!texture) return Render->SetPropertyBlock({});
  // Made here, so that a Render set after the creation serves as well as one from the template.
  if (!mPropBlock) mPropBlock.emplace();
  mPropBlock->SetTexture(MAIN_TEX_ID, texture);
  mPropBlock->SetVector(MAIN_ST_ID, ST);
  Render->SetPropertyBlock(*mPropBlock);
}

void FxSpriteSettor::Describe(Class<FxSpriteSettor, Component>& c) {
  c.Publish("XApp.FxSpriteSettor");
  c.Field<&FxSpriteSettor::Render>("Render");
  c.Method<&FxSpriteSettor::SetSprite>("SetSprite");
  c.Method<&FxSpriteSettor::SetTexture>("SetTexture");
}
ENGINE_CLASS(FxSpriteSettor);

}  // namespace XFrameWork
