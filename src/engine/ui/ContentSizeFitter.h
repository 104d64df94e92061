/*
 * Declares a layout controller that sizes its own object and asks for a layout when enabled,
 * resized or given another mode.
 */
#pragma once

#include "engine/ui/Layout.h"

namespace Engine {

// Gives its object the size that the object's layout elements want.
class ContentSizeFitter : public UIComponent, public ILayoutController {
 public:
  enum class FitMode { Unconstrained, MinSize, PreferredSize };

  FitMode Fit(Axis axis) const { return axis == kAxisX ? mHorizontalFit : mVerticalFit; }
  void SetFit(Axis axis, FitMode mode);

  void SetLayout(Axis axis) override;
  // False makes it run before a group on the same object, so that the group sees the fitted size.
  bool ControlsChildren() const override { return false; }

  void OnEnable() override { MarkForLayout(); }
  void OnRectChanged() override { MarkForLayout(); }

  static void Describe(Class<ContentSizeFitter, UIComponent>& c);

 private:
  FitMode mHorizontalFit = FitMode::Unconstrained;
  FitMode mVerticalFit = FitMode::Unconstrained;
};

}  // namespace Engine
