#pragma once

#include <string>
#include <vector>

namespace XFrameWork {

// Asks an editor's property panel to draw, in place of the field it marks, a row of buttons, one for each
// method name, each calling that method of the component. Only data: the running program draws nothing.
struct ButtonHAttribute {
  explicit ButtonHAttribute(std::vector<std::string> names) : funcNameList(std::move(names)) {}
  ButtonHAttribute(bool bNeedPlaying, float needHeight, std::vector<std::string> names)
      : funcNameList(std::move(names)), needPlaying(bNeedPlaying), height(needHeight) {}

  std::vector<std::string> funcNameList;
  // The buttons work in play mode only.
  bool needPlaying = false;
  // In pixels, as the spacings.
  float height = 20;
  float spaceX = 3;
  float spaceY = 3;
  // Hides the buttons that cannot be used, rather than greying them out.
  bool hideOrGray = false;
};

}  // namespace XFrameWork
