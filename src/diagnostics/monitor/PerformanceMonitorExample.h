#pragma once

#include "diagnostics/monitor/ContextMenu.h"
#include "engine/gui/Gui.h"

namespace XApp {

// A demonstration of the performance monitor for developers: it sets the monitor up for a report in the log
// every 60 frames and, while its test switch is on, runs nested, repeated, scoped and frame-spanning sections
// in every frame, with a small panel of buttons over the screen. Nothing in the framework adds it, and
// scripts cannot reach it.
class PerformanceMonitorExample : public Engine::GuiComponent {
 public:
  using MenuEntry = ContextMenuEntry<PerformanceMonitorExample>;

  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroy() override;
  // The panel, while testing: at (10, 10) from the top left, 300 by 200 pixels, one row under the other.
  void OnGui() override;

  void ExportPerformanceData();
  void PrintStatistics();
  void ClearMonitoringData();
  void TestMonitoringStatus();
  void RunBenchmarkTest();
  void PerformMemoryCleanup();
  // Starts the section that spans five frames.
  void AsyncOperationExample();
  // A section that runs only in the editor.
  void EditorOnlyFunction();
  // Opens "ConditionalFunction" unless it is open already.
  void ConditionalMonitoringDemo();

  static std::span<const MenuEntry> ContextMenu();
  // Also the message "RunContextMenu", with the label.
  bool RunContextMenu(const std::string& label) { return RunContextMenuEntry(*this, ContextMenu(), label); }

  static void Describe(Engine::Class<PerformanceMonitorExample, Engine::GuiComponent>& c);

  // 测试参数
  bool enableTesting = false;
  // The size of the busy work inside the sections.
  int32_t heavyWorkIterations = 1000;
  int32_t nestedCallDepth = 3;

 private:
  void NestedFunction(int depth);
  void ScopedSections();
  Engine::Task AsyncWork();
};

}  // namespace XApp
