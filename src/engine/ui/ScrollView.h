#pragma once

#include "engine/ui/ScrollArea.h"

namespace Engine {

// The plain scroll view. Its normalized position is 0 at the left and at the bottom.
class ScrollView : public ScrollArea {
 public:
  void SetNormalizedPosition(float value, Axis axis) override;

  static void Describe(Class<ScrollView, ScrollArea>& c);

 protected:
  float GetHorizontalNormalizedPosition() override { return PositionAlong(kAxisX); }
  float GetVerticalNormalizedPosition() override { return PositionAlong(kAxisY); }

 private:
  float PositionAlong(Axis axis) const;
};

}  // namespace Engine
