#pragma once

#include <map>

#include "engine/device/SystemInfo.h"

namespace XFrameWork {

// The device's facts, a snapshot of its screen and formats, and a report of both.
class XEnvironmentMgr : public Engine::SystemInfo {
 public:
  template <class Key>
  using Support = std::map<Key, bool>;

  static constexpr const char* COMMAND_LINE = "=====================================";
  static constexpr int InvalidScreenSize = -1;
  static constexpr int defaultScreenWidth = InvalidScreenSize;
  static constexpr int defaultScreenHeight = InvalidScreenSize;
  static constexpr int defaultTargetFrameRate = 60;

  static bool isEditor();
  static bool isPC();
  static bool isAndroid();
  static bool isIOS();
  static std::string platform();

  static float curBatteryLevel() { return batteryLevel(); }
  static float curBrightness() { return Engine::Screen::Brightness(); }
  static void SetCurBrightness(float brightness) { Engine::Screen::SetBrightness(brightness); }
  static Engine::Resolution curResolution() { return Engine::Screen::DesktopResolution(); }
  static Engine::Vector2Int curScreenSize() { return Engine::Screen::Size(); }
  static Engine::Vector2Int curScreenPixelCount() { return Engine::Screen::Size(); }

  // Takes the snapshot. A question that fails leaves its entry out.
  static void Init() { _CollectData(); }
  // After Init.
  static std::string DataToString();
  // For a phone: runs in the background, never sleeps, never rotates, and at the default frame rate.
  static void _Setup();

  static inline Engine::Resolution initResolution;
  static inline Engine::Vector2Int initScreenSize;
  static inline Engine::Vector2Int initScreenPixelCount;
  static inline Engine::ScreenOrientation initScreenOrientation{};
  static inline float initScreenBrightness = 0;
  static inline Support<Engine::TextureFormat> supportsTextureFormats;
  static inline Support<Engine::RenderTextureFormat> supportsRenderTextureFormats;
  static inline Support<Engine::RenderTextureFormat> supportsBlendingOnRenderTextureFormat;
  static inline Support<Engine::RenderTextureFormat> supportsRandomWriteOnRenderTextureFormat;
  static inline std::map<Engine::GraphicsFormat, Support<Engine::FormatUsage>> supportsGraphicsFormats;
  // By dimension, from 1 to 3.
  static inline std::map<Engine::VertexAttributeFormat, Support<int>> supportsVertexAttributeFormat;

 private:
  static void _CollectData();
  static void CollectFormats();
};

}  // namespace XFrameWork
