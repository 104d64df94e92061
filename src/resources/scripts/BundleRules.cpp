/*
 * Works out which bundle a script belongs to from its path alone. The path is first split into a
 * title made of its folders and a lower-case file title; the title then picks a rule by prefix,
 * and the rule decides how much of the title and file title goes into the name. The tables are
 * static and open to scripts, so a change to them alters the names given from then on.
 */
#include "resources/scripts/BundleRules.h"

#include "core/config/XAppConst.h"
#include "engine/base/Strings.h"
#include "engine/base/Unicode.h"
#include "engine/script/Class.h"

namespace XFrameWork {

using namespace Engine;

// The order matters: the folders are cut off before the extension is sought, so a dot in a folder
// name is not taken for one.
std::string TakeScriptBundleTitle(std::string& fileName) {
  fileName = ToLower(fileName);
  std::string title = XAppConst::ResDirLuaName;
  // A slash or dot in first place does not count, so ".lua" stays whole instead of becoming an
  // empty title.
  if (const size_t slash = fileName.rfind('/'); slash != fileName.npos && slash > 0) {
    title += '_' + ReplaceAll(ReplaceAll(fileName.substr(0, slash), "\\", "_"), "/", "_");
    fileName.erase(0, slash + 1);
  }
  if (const size_t dot = fileName.rfind('.'); dot != fileName.npos && dot > 0) fileName.resize(dot);
  return title;
}

template <class BuildType>
std::vector<std::string> BundleRules<BuildType>::IgnoreFileLikes = {"lnggame", "wndchild", "wnd"};

// None of these keys begins another, so their order is free. Once a key such as "lua_lapp_ui" is
// added, the order decides between it and the longer ones.
template <class BuildType>
OrderedMap<std::string, BuildType> BundleRules<BuildType>::BuildRules = {
    {"lua_system", BuildType::Key},          {"lua_auto_conf", BuildType::Like3},
    {"lua_lapp_bootcc", BuildType::Key},     {"lua_lapp_bridge", BuildType::Key},
    {"lua_lapp_common", BuildType::Key},     {"lua_lapp_instance", BuildType::Child},
    {"lua_lapp_model", BuildType::Child},    {"lua_lapp_scene", BuildType::Key},
    {"lua_lapp_ui_base", BuildType::Key},    {"lua_lapp_ui_common", BuildType::Key},
    {"lua_lapp_ui_display", BuildType::Key}, {"lua_lapp_ui_wnd", BuildType::Like3}};

// "LApp/UI/Wnd/WndLogin.lua" has the title "lua_lapp_ui_wnd" and the file title "wndlogin"; Like3
// drops "wnd", keeps "log" and gives "lua_lapp_ui_wnd_log" plus the extension. A title that fits
// no prefix is used whole.
template <class BuildType>
std::string BundleRules<BuildType>::GetBundleName(std::string& fileName) {
  const std::string title = GetBundleTitle(fileName);
  for (const auto& [key, type] : BuildRules) {
    if (title.starts_with(key)) return GetBundleNameByRule(type, key, title, fileName) + XAppConst::BundleExt;
  }
  return title + XAppConst::BundleExt;
}

template <class BuildType>
std::string BundleRules<BuildType>::GetBundleNameByRule(BuildType ruleType, const std::string& ruleKey,
                                                        const std::string& luaBundleTitle,
                                                        const std::string& fileTitle) {
  // A file title within the length is used as it is, ignored beginning included: "wnd" stays "wnd"
  // under Like3.
  const auto likeIfLonger = [&](int length) {
    return luaBundleTitle + '_' +
           (Utf16Length(fileTitle) > length ? GetBundleLikeName(fileTitle, length) : fileTitle);
  };
  switch (ruleType) {
    case BuildType::File: return luaBundleTitle + '_' + fileTitle + ".lua";
    case BuildType::Key: return ruleKey;
    case BuildType::Child:
      // Keeps one folder below the key: "lua_lapp_model_hero_skin" gives "lua_lapp_model_hero".
      // The search starts past the underscore that follows the key, and when it finds no other,
      // the whole title is taken.
      if (ruleKey.size() >= luaBundleTitle.size()) return ruleKey;
      return luaBundleTitle.substr(0, luaBundleTitle.find('_', ruleKey.size() + 1));
    case BuildType::Like1: return luaBundleTitle + '_' + GetBundleLikeName(fileTitle, 1);
    case BuildType::Like3: return likeIfLonger(3);
    case BuildType::Like5: return likeIfLonger(5);
    default: return luaBundleTitle;
  }
}

template <class BuildType>
std::string BundleRules<BuildType>::GetBundleLikeName(std::string_view fileTitle, int likeLen) {
  // The first match wins, so "wndchild" has to stand before "wnd"; otherwise "wndchildshop" would
  // be grouped under "chi" instead of "sho".
  const auto ignored =
      std::ranges::find_if(IgnoreFileLikes, [&](auto& like) { return fileTitle.starts_with(like); });
  if (ignored != IgnoreFileLikes.end()) fileTitle.remove_prefix(ignored->size());
  // Cut in UTF-16 units, so a three-byte Chinese character counts as one and is not split.
  return ToUtf8(ToUtf16(Trim(fileTitle, "_")).substr(0, likeLen));
}

// The template's members are defined here, so another enumeration needs its own line before other
// files can use it.
template class BundleRules<XLuaBundleBuildType>;
template class BundleRules<XResourceBundleBuildType>;

void XLuaBundleRule::Describe(Class<XLuaBundleRule>& c) {
  c.Publish("XFrameWork.XLuaBundleRule");
  c.Field<&XLuaBundleRule::IgnoreFileLikes>("IgnoreFileLikes");
  c.Field<&XLuaBundleRule::BuildRules>("BuildRules");
  c.Method<&XLuaBundleRule::ClearBuildRule>("ClearBuildRule");
  c.Method<&XLuaBundleRule::SetBuildRule>("SetBuildRule");
  // Scripts get the shortened file title as a second result, in place of the changed argument. The
  // name must be built first, since that is what shortens it.
  c.Method<[](std::string fileName) {
    std::string bundleName = GetBundleName(fileName);
    return std::pair(std::move(bundleName), std::move(fileName));
  }>("GetBundleName");
}
ENGINE_CLASS(XLuaBundleRule);
ENGINE_ENUM(XLuaBundleBuildType, "XFrameWork.XLuaBundleBuildType", Folder, File, Key, Child, Like1, Like3,
            Like5);

void XResourceBundleRule::Describe(Class<XResourceBundleRule>& c) {
  c.Publish("XFrameWork.XResourceBundleRule");
  c.Constructor<>();
}
ENGINE_CLASS(XResourceBundleRule);
ENGINE_ENUM(XResourceBundleBuildType, "", Folder, File, Key, Child, Like1, Like3, Like5);

}  // namespace XFrameWork
