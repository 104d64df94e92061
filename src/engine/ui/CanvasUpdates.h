#pragma once

#include "engine/ui/UIComponent.h"

namespace Engine {

// The registry of what has to be laid out or filled again. It is worked off once a frame, after the late
// updates. What is asked for while it runs is done in the same update.
class CanvasUpdates {
 public:
  // The stages from PreLayout to PostLayout, then LayoutComplete.
  static void RequestLayoutRebuild(UIComponent& component);
  // PreRender and LatePreRender, then GraphicUpdateComplete.
  static void RequestGraphicRebuild(UIComponent& component);
  static void Withdraw(UIComponent& component);
  // For Layout::MarkForRebuild, which finds the root.
  static void RequestLayout(RectTransform& root);

  // Runs the update now. Inside an update it does nothing.
  static void Force();
  static bool IsRebuildingLayout();

 private:
  static void RebuildLayouts();
  static void RebuildRoots();
  static void RebuildGraphics();
  static void RunStage(const std::vector<Handle<UIComponent>>& components, CanvasStage stage);
  static std::vector<Handle<UIComponent>> Take(std::vector<Handle<UIComponent>>& queue,
                                               bool UIComponent::*awaits);
};

}  // namespace Engine
