#pragma once

#include "engine/ui/Graphic.h"

namespace Engine {

// Clips the maskable graphics below its object, and pointer hits, to its rectangle. It does not reach into a
// canvas that overrides sorting.
class RectMask : public UIComponent, public IRaycastFilter {
 public:
  bool IsRaycastLocationValid(Vector2 screenPoint, const Handle<Camera>& camera) const override;

  void OnEnable() override { GetRectTransform().MarkStructureChanged(); }
  void OnDisable() override { GetRectTransform().MarkStructureChanged(); }

  static void Describe(Class<RectMask, UIComponent>& c);
};

}  // namespace Engine
