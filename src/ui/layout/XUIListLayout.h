#pragma once

#include "engine/ui/Layout.h"
#include "engine/ui/Padding.h"

namespace XFrameWork {

// Sizes its rectangle to what its listed rectangles want together, plus padding, within a minimum and a
// maximum, on the axes it controls.
class XUIListLayout : public Engine::UIComponent, public Engine::ILayoutController {
 public:
  void SetLayout(Engine::Axis axis) override { Fit(axis); }
  bool ControlsChildren() const override { return false; }

  void OnEnable() override { TakeOver(); }
  void OnStart() override { TakeOver(); }
  void OnRectChanged() override;

  static void Describe(Engine::Class<XUIListLayout, Engine::UIComponent>& c);

  // A sum below the minimum gives the minimum, and any other the sum capped at the maximum, even when the
  // maximum is below the minimum.
  float minWidth = 0;
  float minHeight = 0;
  float maxWidth = 0;
  float maxHeight = 0;
  bool controlWidth = false;
  bool controlHeight = false;
  // None is no padding.
  std::shared_ptr<Engine::Padding> padding;
  Engine::Handle<Engine::RectTransform> selfRectTran;
  std::vector<Engine::Handle<Engine::RectTransform>> targets;

 private:
  void TakeOver();
  void Fit(Engine::Axis axis);
};

}  // namespace XFrameWork
