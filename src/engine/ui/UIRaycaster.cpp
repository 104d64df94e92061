/*
 * Finds which graphics of one canvas lie under a pointer and appends a result for each. The
 * graphics come from the content of the sorting canvas, which can hold those of other canvases
 * too, so each entry is matched to this canvas first. Hits are added in content order and not
 * sorted here.
 */
#include "engine/ui/UIRaycaster.h"

#include "engine/script/Class.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScreenPoints.h"

namespace Engine {

Handle<Camera> UIRaycaster::GetEventCamera() const {
  const Handle<Canvas> canvas = GetComponent<Canvas>();
  return canvas ? canvas->EventCamera() : nullptr;
}

void UIRaycaster::Raycast(const PointerEvent& event, std::vector<RaycastResult>& results) {
  const Handle<Canvas> canvas = GetComponent<Canvas>();
  if (!canvas || !canvas->IsShown()) return;
  const Handle<Canvas> sorting = canvas->SortingCanvas();
  const Handle<Camera> camera = canvas->EventCamera();
  const Vector2 point = event.position;
  const CanvasContent& content = sorting->Content();
  // Depth is the place in the whole shared content, with skipped entries counted, so it stays
  // comparable between canvases that sort together.
  for (int depth = 0; depth < std::ssize(content.Entries()); ++depth) {
    const CanvasContent::Entry& entry = content.Entries()[depth];
    const Graphic& graphic = *entry.graphic;
    if (canvas != entry.canvas || !graphic.IsRaycastTarget() || graphic.GetRenderer().IsCulled()) continue;
    if (!ScreenPoints::IsInside(*entry.rect, point, camera) || !graphic.Raycast(point, camera)) continue;

    // Read without a test, so it depends on the IsInside check above having passed for the same
    // rectangle, point and camera.
    const Vector3 world = *ScreenPoints::ToWorld(*entry.rect, point, camera);
    // The index is the number of results already in the list, including those it held before this
    // call.
    results.push_back({.object = graphic.GetSceneObject(),
                       .raycaster = this,
                       .sortingLayer = SortingLayer::Find(sorting->SortingLayerName()),
                       .sortingOrder = sorting->SortingOrder(),
                       .depth = depth,
                       .distance = camera ? camera->WorldToScreenPoint(world).z : 0,
                       .index = static_cast<int>(results.size()),
                       .worldPosition = world,
                       .worldNormal = -entry.rect->Forward(),
                       .screenPosition = point});
  }
}

void UIRaycaster::Describe(Class<UIRaycaster, Raycaster>& c) { c.Publish("Engine.UIRaycaster"); }
ENGINE_CLASS(UIRaycaster);

}  // namespace Engine
