#pragma once

#include "engine/ui/ScrollArea.h"

namespace XFrameWork {

// The framework's scroll view, and the base of the recycling list. It is not an Engine::ScrollView. By itself
// it always reports the middle as its position: a subclass supplies real ones.
class XScrollRect : public Engine::ScrollArea, public Engine::ILayoutElement {
 public:
  void OnBeginDrag(Engine::PointerEvent& event) override;
  void OnEndDrag(Engine::PointerEvent& event) override;

  Engine::LayoutSizes Measure(Engine::Axis) override { return {}; }
  int LayoutPriority() const override { return -1; }

  static void Describe(Engine::Class<XScrollRect, Engine::ScrollArea>& c);

 protected:
  float GetHorizontalNormalizedPosition() override { return 0.5f; }
  float GetVerticalNormalizedPosition() override { return 0.5f; }

  // Set at both ends of a drag. Only the scripts clear it.
  bool m_IsDragged = false;

 private:
  static void DescribeStored(Engine::Members<XScrollRect>& c);
  static void DescribeLayout(Engine::Members<XScrollRect>& c);
};

}  // namespace XFrameWork
