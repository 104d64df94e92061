#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/reflect/ClassInfo.h"

namespace XFrameWork {

enum class XLuaBundleBuildType { Folder, File, Key, Child, Like1, Like3, Like5 };
enum class XResourceBundleBuildType { Folder, File, Key, Child, Like1, Like3, Like5 };

// The title of a script's bundle: "A/B/Name.lua" gives "lua_a_b", and leaves "name" in the argument.
std::string TakeScriptBundleTitle(std::string& fileName);

// Groups scripts into bundles by a table of title prefixes. Each enumeration has a table of its own.
template <class BuildType>
class BundleRules {
 public:
  // Beginnings of file titles that say nothing about likeness.
  static std::vector<std::string> IgnoreFileLikes;
  // The first prefix that fits decides.
  static Engine::OrderedMap<std::string, BuildType> BuildRules;

  static void ClearBuildRule() { BuildRules.clear(); }
  static void SetBuildRule(const std::string& key, BuildType iType) { BuildRules[key] = iType; }

  // Both leave the file's title in the argument.
  static std::string GetBundleTitle(std::string& fileName) { return TakeScriptBundleTitle(fileName); }
  static std::string GetBundleName(std::string& fileName);
  static std::string GetBundleNameByRule(BuildType ruleType, const std::string& ruleKey,
                                         const std::string& luaBundleTitle, const std::string& fileTitle);
  static std::string GetBundleLikeName(std::string_view fileTitle, int likeLen);
};

// What the script loader goes by when XAppConst::LuaBuildBundleRule is set.
class XLuaBundleRule : public BundleRules<XLuaBundleBuildType> {
 public:
  static void Describe(Engine::Class<XLuaBundleRule>& c);
};

class XResourceBundleRule : public BundleRules<XResourceBundleBuildType> {
 public:
  static void Describe(Engine::Class<XResourceBundleRule>& c);
};

}  // namespace XFrameWork
