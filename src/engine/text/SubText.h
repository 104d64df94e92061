#pragma once

#include "engine/text/OverflowingGraphic.h"

namespace Engine {

// A child that a text makes for the glyphs of a further atlas page, such as a fallback font's. The text fills
// its renderer.
class SubText final : public OverflowingGraphic {
 private:
  void UpdateGeometry() override {}
  void UpdateMaterial() override {}
};

}  // namespace Engine
