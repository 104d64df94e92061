/*
 * Turns a change of the switch into one publish or withdrawal, and refreshes when a camera brings
 * another uber material.
 */
#include "render/features/ScreenFeature.h"

#include "render/XRenderManager.h"

namespace XFrameWork {

using namespace Engine;

void ScreenFeature::SetActive(bool active) {
  // The base is switched first, because OnRefresh reads IsActive to choose.
  RenderFeature::SetActive(active);
  if (std::exchange(_lastActive, active) != active) OnRefresh();
}

void ScreenFeature::Register(const std::string& name) {
  _lastActive = IsActive();
  XRenderManager::AddRendererFeature(name, this);
}

void UberFeature::AddPasses(RenderContext& context) {
  if (_material == context.UberMaterial()) return;
  _material = context.UberMaterial();
  OnRefresh();
}

}  // namespace XFrameWork
