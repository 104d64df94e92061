/*
 * Turns a render id into the path of its configuration, and describes the stored list behind that
 * look-up.
 */
#include "render/gpuinst/XGPUInstSetting.h"

#include "engine/script/Class.h"
#include "render/gpuinst/XGPUInstDefine.h"

namespace XFrameWork {

using namespace Engine;

std::optional<std::string> XGPUInstSetting::GetResPath(uint32_t renderId) const {
  // Ids past the end and gaps both give nothing: with entries at 0 and 2 only, ids 1 and 3 do.
  if (renderId >= renderArray.size() || !renderArray[renderId]) return std::nullopt;
  return XGPUInstDefine::AssetPath(renderArray[renderId]->Name);
}

void RenderAsset::Describe(Class<RenderAsset>& c) {
  c.Field<&RenderAsset::Name>("Name", Stored);
  c.Field<&RenderAsset::RenderId>("RenderId", Stored);
}
ENGINE_CLASS(RenderAsset);

void XGPUInstSetting::Describe(Class<XGPUInstSetting, Asset>& c) {
  c.Field<&XGPUInstSetting::renderArray>("renderArray", Stored);
}
ENGINE_CLASS(XGPUInstSetting);

}  // namespace XFrameWork
