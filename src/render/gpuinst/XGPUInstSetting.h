#pragma once

#include <optional>

#include "engine/scene/Asset.h"

namespace XFrameWork {

struct RenderAsset {
  static void Describe(Engine::Class<RenderAsset>& c);

  // Of the render's configuration asset, without folder and extension.
  std::string Name;
  // A note for whoever edits the list: look-ups go by the index.
  uint32_t RenderId = 0;
};

// The list of the renders. An entry's index is its render id.
class XGPUInstSetting final : public Engine::Asset {
 public:
  // Of the render's configuration; empty where the list has no entry.
  std::optional<std::string> GetResPath(uint32_t renderId) const;

  static void Describe(Engine::Class<XGPUInstSetting, Engine::Asset>& c);

  std::vector<std::optional<RenderAsset>> renderArray;
};

}  // namespace XFrameWork
