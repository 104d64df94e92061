/*
 * Gathers the renderers under the object into a list, then writes the sorting layer and order to
 * its entries. InitRenderers has to run before the two update methods, which work on that list
 * alone. The order waits for isDirty, while the layer name is written at each call.
 */
#include "scene/layers/XRendererLayer.h"

#include "engine/gfx/MeshRenderer.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/script/Class.h"

namespace XFrameWork {

using namespace Engine;

void XRendererLayer::InitRenderers() {
  _renderers.clear();
  for (const Handle<SpriteRenderer>& sprite : GetComponentsInChildren<SpriteRenderer>(true))
    _renderers.push_back(sprite);
  for (const Handle<MeshRenderer>& mesh : GetComponentsInChildren<MeshRenderer>(true))
    _renderers.push_back(mesh);
}

void XRendererLayer::UpdateRenderersLayer() {
  for (const Handle<Renderer>& renderer : _renderers) {
    if (renderer) renderer->SetSortingLayerName(sortingLayerName);
  }
}

void XRendererLayer::UpdateRenderersOrder() {
  // Clears the flag even when the list is empty, so an order applied before gathering reaches no
  // renderer and needs SetDirty or UpdateLayer afterwards.
  if (!std::exchange(isDirty, false)) return;
  for (const Handle<Renderer>& renderer : _renderers) {
    if (renderer) renderer->sortingOrder = sortingOrder;
  }
}

void XRendererLayer::SetRendererOrder(int order) {
  // If sortingOrder was assigned directly, passing the same value here marks nothing; SetDirty
  // does.
  if (order == sortingOrder) return;
  sortingOrder = order;
  isDirty = true;
}

void XRendererLayer::UpdateLayer() {
  InitRenderers();
  // Newly gathered renderers may hold another order even if sortingOrder is unchanged, so the flag
  // is forced.
  isDirty = true;
  UpdateRenderersLayer();
  UpdateRenderersOrder();
}

void XRendererLayer::Describe(Class<XRendererLayer, Component>& c) {
  c.Publish("XFrameWork.XRendererLayer");
  c.Field<&XRendererLayer::sortingLayerName>("sortingLayerName");
  c.Field<&XRendererLayer::sortingOrder>("sortingOrder");
  c.Field<&XRendererLayer::position>("position");
  c.Field<&XRendererLayer::bounds>("bounds");
  c.Field<&XRendererLayer::isDirty>("isDirty");
  c.Method<&XRendererLayer::InitRenderers>("InitRenderers");
  c.Method<&XRendererLayer::UpdateRenderersLayer>("UpdateRenderersLayer");
  c.Method<&XRendererLayer::UpdateRenderersOrder>("UpdateRenderersOrder");
  c.Method<&XRendererLayer::SetRendererOrder>("SetRendererOrder");
  c.Method<&XRendererLayer::SetDirty>("SetDirty");
  c.Method<&XRendererLayer::UpdateLayer>("UpdateLayer");
}
ENGINE_CLASS(XRendererLayer);

}  // namespace XFrameWork
