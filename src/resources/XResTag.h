#pragma once

#include "engine/reflect/ClassInfo.h"

namespace XFrameWork {

// The usual tags of bundle groups. Any other text is a tag too.
class XResTag {
 public:
  static constexpr const char* RES_TAG_NONE = "none";
  static constexpr const char* RES_TAG_PERSISTENT = "persistent";
  static constexpr const char* RES_TAG_UI = "ui";
  static constexpr const char* RES_TAG_SCENE = "scene";
  static constexpr const char* RES_TAG_PRELOAD = "preload";

  static std::string OrNone(const std::string& tag) { return tag.empty() ? RES_TAG_NONE : tag; }

  static void Describe(Engine::Class<XResTag>& c);
};

// ForceClear and SceneClear give back all of a bundle's outer counts; any other value gives back one.
enum class XResClearMode { Error = -1, ForceClear, SceneClear, FreeClear };

// All but Default are bundles of one sprite atlas.
enum class XResAssetType { Default, AtlasUI, AtlasMap, AtlasEffect };

}  // namespace XFrameWork
