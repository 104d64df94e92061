#pragma once

#include "engine/gfx/Renderer.h"

namespace XFrameWork {

// Gives the renderers under its object one sorting layer and one sorting order. It has no frame step: the
// gathered list stays as it is until InitRenderers runs again.
class XRendererLayer final : public Engine::Component {
 public:
  // Sprite renderers first, then mesh renderers, on the object and below it, inactive ones included.
  void InitRenderers();
  void UpdateRenderersLayer();
  // Only when dirty.
  void UpdateRenderersOrder();
  // Marks the layer dirty only when the order changes.
  void SetRendererOrder(int order);
  void SetDirty() { isDirty = true; }
  // Gathers again and applies both.
  void UpdateLayer();

  static void Describe(Engine::Class<XRendererLayer, Engine::Component>& c);

  std::string sortingLayerName;
  int sortingOrder = 0;
  // Kept for the scripts.
  Engine::Vector2 position{0};
  Engine::Bounds bounds;
  bool isDirty = false;

 private:
  std::vector<Engine::Handle<Engine::Renderer>> _renderers;
};

}  // namespace XFrameWork
