/*
 * Lets scripts save a render texture: its pixels are read back, encoded as PNG in memory and
 * written to the path in one go.
 */
#include "core/io/XFileUtil.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/script/Class.h"

namespace XFrameWork {

bool XFileUtil::SaveRenderTextureToPNG(Engine::RenderTexture& rt, std::string_view filePath) {
  return FileWriteBytes(filePath, rt.ReadPixels().EncodePng());
}

static void DescribePictures(Engine::Members<XFileUtil>& c) {
  c.Method<&XFileUtil::SaveRenderTextureToPNG>("SaveRenderTextureToPNG");
}
ENGINE_EXTEND(XFileUtil, DescribePictures);

}  // namespace XFrameWork
