#pragma once

#include "engine/events/Raycaster.h"

namespace Engine {

// Lets pointers hit the graphics of the canvas on its object. A canvas below that one needs its own.
class UIRaycaster : public Raycaster {
 public:
  void Raycast(const PointerEvent& event, std::vector<RaycastResult>& results) override;
  Handle<Camera> GetEventCamera() const override;

  static void Describe(Class<UIRaycaster, Raycaster>& c);
};

}  // namespace Engine
