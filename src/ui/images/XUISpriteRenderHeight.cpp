/*
 * Loads the height texture that goes with the renderer's sprite and sets it as "_SecTex" on that
 * renderer. OnStart begins the load when the sprite has a texture, and otherwise waits for the
 * next change of sprite. The answer comes back through OnHeightLoaded, which checks its name,
 * keeps the texture and applies it. Once a load has begun, later changes of sprite do not start
 * another.
 */
#include "ui/images/XUISpriteRenderHeight.h"

#include "core/io/PathText.h"
#include "engine/base/Log.h"
#include "engine/script/Class.h"
#include "resources/HeightTexture.h"
#include "resources/XResourceFinder.h"

namespace XFrameWork {

using namespace Engine;

namespace {

void Report(std::string_view problem, std::string_view subject) {
  Log::Error(Concat("UISpriteHeight: ", problem, subject));
}

}  // namespace

void XUISpriteRenderHeight::OnStart() {
  mSpriteRender = GetComponent<SpriteRenderer>();
  Require(mSpriteRender, "the sprite renderer on the object of an XUISpriteRenderHeight");
  if (HasTexturedSprite()) {
    LoadHeight();
  } else {
    mSpriteRender->spriteChanged.Add(Bind<&XUISpriteRenderHeight::OnSpriteChanged>(this));
  }
}

bool XUISpriteRenderHeight::HasTexturedSprite() const {
  const Handle<Sprite> sprite = mSpriteRender->GetSprite();
  return sprite && sprite->GetTexture();
}

void XUISpriteRenderHeight::OnSpriteChanged(SpriteRenderer& renderer) {
  // Listens for one change only: if the new sprite has no texture either, that is reported and no
  // height is loaded.
  renderer.spriteChanged.Remove(Bind<&XUISpriteRenderHeight::OnSpriteChanged>(this));
  if (HasTexturedSprite()) {
    LoadHeight();
  } else {
    Report("sprite null:", Name());
  }
}

void XUISpriteRenderHeight::LoadHeight() {
  const std::string path = HeightTexture::PathOf(mSpriteRender->GetSprite());
  // Noted before the request, because OnHeightLoaded drops an answer whose file name differs.
  mHieghtTexName = PathText::FileName(path);
  XResourceFinder::Lua_Async_FindTexture(path, mHieghtTexName,
                                         Bind<&XUISpriteRenderHeight::OnHeightLoaded>(this));
}

void XUISpriteRenderHeight::OnHeightLoaded(const Handle<Object>& asset, const std::string& name) {
  // A game's loader may answer with the name or with the whole path.
  if (PathText::FileName(name) != mHieghtTexName) return;
  if (!asset) {
    Report("load height null:", Name());
  } else if (const auto texture = asset.As<Texture>()) {
    mHeight = texture;
    ApplyHeight();
  } else {
    Report("texture null", asset->ToString());
  }
}

void XUISpriteRenderHeight::ApplyHeight() {
  static const PropertyId SEC_TEX_ID = "_SecTex";
  // The renderer can be gone by the time the texture arrives.
  if (!mSpriteRender) return;
  // Starts from the renderer's present block, so that its other properties are kept when the block
  // is set again.
  PropertyBlock block = mSpriteRender->GetPropertyBlock();
  block.SetTexture(SEC_TEX_ID, mHeight);
  mSpriteRender->SetPropertyBlock(block);
}

void XUISpriteRenderHeight::Describe(Class<XUISpriteRenderHeight, Component>& c) {
  c.Publish("XFrameWork.XUISpriteRenderHeight");
  c.Field<&XUISpriteRenderHeight::Type>("Type");
}
ENGINE_CLASS(XUISpriteRenderHeight);

}  // namespace XFrameWork
