#pragma once

#include <memory>
#include <string>
#include <vector>

#include "diagnostics/monitor/ContextMenu.h"
#include "diagnostics/monitor/PerformanceMonitor.h"
#include "engine/scene/Component.h"

namespace XApp {

// One tag of one frame, as the inspector shows it.
struct TagDisplayInfo {
  void Fill(const TagFrameRecord& record);
  static void Describe(Engine::Class<TagDisplayInfo>& c);

  std::string tag;
  int32_t callCount = 0;
  float totalTimeMs = 0;
  float exclusiveTimeMs = 0;
  float avgTimeMs = 0;
  int32_t maxNestLevel = 0;
};

// One frame, as the inspector shows it, with its three longest tags.
struct FrameStatsDisplay {
  static void Describe(Engine::Class<FrameStatsDisplay>& c);

  int32_t frameNumber = 0;
  // A frame that is still open lasts until now.
  float frameDurationMs = 0;
  int32_t tagCount = 0;
  std::vector<std::shared_ptr<TagDisplayInfo>> topTags;
};

// A developer's view of the performance monitor in the editor: it mirrors the monitor's switches, edits its
// configuration, shows the newest frames at a set interval and offers commands in its context menu. Nothing
// in the framework adds it, and scripts cannot reach it. Its view never holds frames of the monitor between
// refreshes, and a steady view allocates nothing.
class PerformanceMonitorInspector : public Engine::Component {
 public:
  using MenuEntry = ContextMenuEntry<PerformanceMonitorInspector>;

  PerformanceMonitorInspector();

  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;
  // The editor's hook after a value was edited, also as the message "OnValidate": bounds the view's settings,
  // then applies the configuration.
  void OnValidate();

  void RefreshData();
  void ExportData();
  void ClearData();
  void DiagnoseMemoryUsage();
  void ApplyConfig();
  void SyncFromPerformanceMonitor();
  void PrintSummary();
  void RunPerformanceBenchmark();
  void ValidateDataIntegrity();
  void ForceRefresh();
  std::string GetPerformanceStatsText() const;

  static std::span<const MenuEntry> ContextMenu();
  // Also the message "RunContextMenu", with the label.
  bool RunContextMenu(const std::string& label) { return RunContextMenuEntry(*this, ContextMenu(), label); }

  static void Describe(Engine::Class<PerformanceMonitorInspector, Engine::Component>& c);

  // 显示设置
  bool autoRefresh = true;
  // Seconds of game time.
  float refreshInterval = 1;
  int32_t displayFrameCount = 10;
  int32_t maxDisplayTags = 20;
  // 导出设置: handed to the monitor when applied.
  std::shared_ptr<ExportConfig> exportConfig;
  OutputFrequency outputFrequency = OutputFrequency::Manual;
  // 运行时数据（只读）
  bool isMonitorEnabled = true;
  int32_t currentFrame = 0;
  int32_t totalTrackedFrames = 0;
  std::vector<std::string> activeTags;
  // 当前帧统计, 最近帧统计
  std::vector<std::shared_ptr<TagDisplayInfo>> currentFrameStats;
  std::vector<std::shared_ptr<FrameStatsDisplay>> recentFrameStats;

 private:
  // Runs a command; a failure is logged after the command's own prefix.
  template <class F>
  static void Guard(std::string_view failurePrefix, F&& command);

  void SyncInternal();
  void ApplyConfigInternal();
  void RefreshCurrentFrame();
  void RefreshRecentFrames();
  // The display records of one refresh are handed out in turn; a short pool grows.
  TagDisplayInfo& NextTagDisplay();
  FrameStatsDisplay& NextFrameDisplay();
  // The frame's `count` records of largest total time, largest first.
  void GetTopTagsOptimized(const FrameStats& frame, int count);

  float lastRefreshTime = 0;
  int32_t lastUpdateFrame = -1;
  std::vector<std::shared_ptr<TagDisplayInfo>> _tagDisplayPool;
  std::vector<std::shared_ptr<FrameStatsDisplay>> _frameDisplayPool;
  PerformanceMonitor::FrameList _tempFrameList;
  MonitorStats _cachedMonitorStats;
  float _lastStatsUpdateTime = 0;
  size_t mTagDisplaysUsed = 0;
  size_t mFrameDisplaysUsed = 0;
  std::vector<const TagFrameRecord*> mTopTags;
};

}  // namespace XApp
