/*
 * Holds the fixed names and the asset paths that the instancing code shares.
 */
#pragma once

#include <string>

namespace XFrameWork {

struct XGPUInstDefine {
  // The names of the containers that a world makes by itself.
  static constexpr const char* PROP_TRANSFORM = "tran";
  static constexpr const char* PROP_WORLD_MATRIX = "wm";
  static constexpr const char* PROP_SPRITE = "sp";
  static constexpr const char* PROP_SPRIT01 = "_uv01";
  static constexpr const char* PROP_SPRIT23 = "_uv23";

  static constexpr const char* RENDER_SETTING_PATH = "Data/GPUInst";
  static constexpr const char* RENDER_SETTING_NAME = "GPUInstSetting";
  static constexpr int CAPACITY_INC_SIZE = 128;

  // Takes the name without folder or extension: "GPUInstSetting" gives
  // "Data/GPUInst/GPUInstSetting.asset".
  static std::string AssetPath(const std::string& GPUInstName) {
    return std::string(RENDER_SETTING_PATH) + '/' + GPUInstName + ".asset";
  }
};

}  // namespace XFrameWork
