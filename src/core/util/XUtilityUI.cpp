/*
 * Tells scripts whether an image's texture has the format EtcRgb4.
 */
#include "core/util/XUtility.h"
#include "engine/script/Class.h"
#include "engine/ui/UIImage.h"

namespace XFrameWork {
namespace {

using namespace Engine;

bool IsUITextureFormatETC(const Handle<UIImage>& uiImage) {
  const Handle<Texture> texture =
      uiImage && uiImage->GetSprite() ? uiImage->GetSprite()->GetTexture() : nullptr;
  // A missing image, sprite or texture gives false, just as another format does, so false does not
  // prove that there is a texture.
  return texture && texture->Format() == TextureFormat::EtcRgb4;
}

void DescribeUI(Members<XUtility>& c) { c.Method<&IsUITextureFormatETC>("IsUITextureFormatETC"); }

}  // namespace

ENGINE_EXTEND(XUtility, DescribeUI);

}  // namespace XFrameWork
