#pragma once

#include "engine/gui/Gui.h"

namespace XFrameWork {

// A 450 x 450 panel with the counts of loaded bundles, or with memory figures, and two buttons that log the
// loaded bundles and their dependencies. It draws nothing while there is no resource manager.
class XDeviceInfo : public Engine::GuiComponent {
 public:
  int mFrameCount = 0;
  // Memory figures in place of the breakdown of bundles.
  bool showFullInfo = false;
  Engine::GuiStyle mFontStyle{.fontSize = 30, .color = {1, 0, 0}};

  void OnStart() override;
  void OnUpdate() override { ++mFrameCount; }
  void OnGui() override;

  // The panel's text; with showFullInfo the memory figures are read again first.
  std::string InfoText() const;
  // "bundle count = " and a line for each loaded bundle with the number of its dependencies, or with a line
  // for each of them. Lines end in "\r\n".
  static std::string BundleList(bool withDependencies);
  // Logs the list, and in the editor also puts it on the clipboard.
  static void ReportBundles(bool withDependencies);

  static void Describe(Engine::Class<XDeviceInfo, Engine::GuiComponent>& c);
};

}  // namespace XFrameWork
