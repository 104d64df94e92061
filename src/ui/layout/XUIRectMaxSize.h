#pragma once

#include "engine/ui/Layout.h"

namespace XFrameWork {

// Sizes its rectangle to what one target wants, plus the padding of the layout group beside it, capped by a
// maximum, on the axes it controls.
class XUIRectMaxSize : public Engine::UIComponent, public Engine::ILayoutController {
 public:
  void SetLayout(Engine::Axis axis) override { Fit(axis); }
  bool ControlsChildren() const override { return false; }

  void OnStart() override;
  void OnRectChanged() override;

  static void Describe(Engine::Class<XUIRectMaxSize, Engine::UIComponent>& c);

  float maxWidth = 0;
  float maxHeight = 0;
  bool controlWidth = false;
  bool controlHeight = false;
  Engine::Handle<Engine::RectTransform> target;
  Engine::Handle<Engine::RectTransform> selfRectTran;

 private:
  void Fit(Engine::Axis axis);
};

}  // namespace XFrameWork
