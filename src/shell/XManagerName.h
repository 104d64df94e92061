#pragma once

namespace XFrameWork {

// The names under which the managers are registered.
struct XManagerName {
  static constexpr const char* Lua = "XLuaManager";
  static constexpr const char* Resource = "XResourceManager";
  static constexpr const char* Scene = "XSceneManager";
  static constexpr const char* Atlas = "XAtlasManager";
  static constexpr const char* Debug = "XDebugManager";
  static constexpr const char* Network = "XNetworkManager";
  static constexpr const char* Web = "XWebManager";
  static constexpr const char* Audio = "XAudioManager";
  static constexpr const char* Touch = "XTouchManager";
  static constexpr const char* Bridge = "XBridgeManager";
  static constexpr const char* Render = "XRenderManager";
  // Made on first use, and never registered.
  static constexpr const char* GPUInst = "XGPUInstManager";
};

}  // namespace XFrameWork
