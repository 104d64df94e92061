#pragma once

#include <string>
#include <vector>

namespace XFrameWork {

// Asks an editor's property panel to draw a column of toggles in place of the field it marks. Only data: the
// running program draws nothing.
struct ToggleVAttribute {
  explicit ToggleVAttribute(std::string name) : Name(std::move(name)) {}
  ToggleVAttribute(bool bNeedPlaying, float needHeight, bool bMultiSlect, std::string name)
      : Name(std::move(name)), needPlaying(bNeedPlaying), height(needHeight), multiSelect(bMultiSlect) {}

  std::string Name;
  // Set when a toggle has changed.
  bool IsDirty = false;
  std::vector<std::string> nameList;
  std::vector<bool> toggleList;
  bool needPlaying = false;
  // In pixels, as the spacings.
  float height = 20;
  float spaceX = 3;
  float spaceY = 3;
  bool hideOrGray = false;
  // Lets several toggles be on at once.
  bool multiSelect = false;
};

}  // namespace XFrameWork
