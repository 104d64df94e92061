#pragma once

#include "core/containers/XKVList.h"
#include "resources/XResource.h"

namespace XFrameWork {

// The bundles that were first found under one tag, in the order of their arrival.
class XResourceGroup {
 public:
  static constexpr int MAX_GROUP_CLEAR_TIMES = 334;

  explicit XResourceGroup(const std::string& tag) : mResTag(XResTag::OrNone(tag)) {}

  const std::string& GetResTag() const { return mResTag; }
  int GetResCount() const { return mGroupResList.Count(); }
  void Add(const std::shared_ptr<XResource>& res) { mGroupResList.Add(res->GetBundleName(), res); }
  void RemoveByName(const std::string& bundleName) { mGroupResList.Remove(bundleName); }
  // Releases nothing.
  void Clear() { mGroupResList.Clear(); }

  // Releases until no bundle has an outer count, or the passes run out. A pass releases or skips one bundle;
  // the result is their number.
  int ClearByMode(XResClearMode clearMode, bool bUnloadAllObject);
  std::string FormatBundlesStatus() const;

  static void Describe(Engine::Class<XResourceGroup>& c);

 private:
  std::string mResTag;
  XKVList<std::string, std::shared_ptr<XResource>> mGroupResList;
};

}  // namespace XFrameWork
