/*
 * Fetches the renderer's material once on creation and puts the height texture into it; later
 * changes go through SetHeightTexture.
 */
#include "render/settings/XSprite3DSetting.h"

#include "engine/gfx/Renderer.h"
#include "engine/script/Class.h"

namespace XFrameWork {

using namespace Engine;

void XSprite3DSetting::OnCreate() {
  if (const auto renderer = GetComponent<Renderer>()) mMaterial = renderer->GetMaterial();
  if (heightTex) SetHeightTexture(heightTex);
}

void XSprite3DSetting::SetHeightTexture(const Handle<Texture>& tex) {
  static const PropertyId kSecTex = "_SecTex";
  // OnCreate passes this very field as the argument, so it must not be cleared before the
  // assignment.
  heightTex = tex;
  if (mMaterial) mMaterial->SetTexture(kSecTex, tex);
}

void XSprite3DSetting::Describe(Class<XSprite3DSetting, Component>& c) {
  c.Field<&XSprite3DSetting::heightTex>("heightTex", Stored);
}
ENGINE_CLASS(XSprite3DSetting);

}  // namespace XFrameWork
