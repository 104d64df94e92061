#pragma once

#include "engine/text/OverflowingGraphic.h"

namespace Engine {

// Draws nothing of its own: an input field fills its renderer.
class SelectionCaret final : public OverflowingGraphic {
 private:
  void UpdateGeometry() override {}
};

}  // namespace Engine
