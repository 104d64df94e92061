/*
 * Redraws objects with one material, limited to a range of queues and a layer mask. SetFilter
 * stores the limits, and Execute has the subclass write its values into the material just before
 * the draw.
 */
#include "render/features/OverridePass.h"

namespace XFrameWork {

using namespace Engine;

OverridePass::OverridePass(int event, Handle<Material> material) : RenderPass(event) {
  mSettings.overrideMaterial = std::move(material);
  // Nothing, until a game camera has set it up.
  mSettings.layerMask = 0;
}

void OverridePass::SetFilter(int renderQueue, LayerMask layerMask) {
  const bool isOpaque = renderQueue == RenderQueue::kGeometry;
  // The transparent range begins one past the last opaque queue, so the two ranges neither overlap
  // nor leave a gap.
  mSettings.minQueue = isOpaque ? 0 : RenderQueue::kLastOpaque + 1;
  mSettings.maxQueue = isOpaque ? RenderQueue::kLastOpaque : RenderQueue::kLast;
  mSettings.sorting = isOpaque ? DrawSettings::Sorting::Opaque : DrawSettings::Sorting::Transparent;
  mSettings.layerMask = layerMask;
}

void OverridePass::Execute(RenderContext& context) {
  WriteValues(*mSettings.overrideMaterial);
  context.DrawRenderers(mSettings);
}

}  // namespace XFrameWork
