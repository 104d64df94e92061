#pragma once

#include "engine/ui/UIComponent.h"

namespace Engine {

// Beside a root canvas, chooses its scale factor so that a layout made for one resolution fits the display.
class CanvasScaler : public UIComponent {
 public:
  enum class MatchMode {
    MatchWidthOrHeight,
    // The canvas is nowhere smaller than the reference, or nowhere larger.
    Expand,
    Shrink
  };

  float ScaleFor(Vector2 displaySize) const;

  static void Describe(Class<CanvasScaler, UIComponent>& c);

  Vector2 referenceResolution{1080, 1920};
  MatchMode matchMode = MatchMode::Expand;
  // 0 follows the width, 1 the height.
  float matchWidthOrHeight = 0;
};

}  // namespace Engine
