#pragma once

#include "engine/ui/MaskableGraphic.h"

namespace Engine {

// A graphic that may reach beyond its rectangle, so that masks cull it by its mesh.
class OverflowingGraphic : public MaskableGraphic {
 public:
  void Cull(const Rect& clipRect, bool isValid) override;

  static void Describe(Class<OverflowingGraphic, MaskableGraphic>&) {}

 protected:
  OverflowingGraphic() = default;
};

}  // namespace Engine
