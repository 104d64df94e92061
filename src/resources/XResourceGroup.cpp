/*
 * Empties one tag's group of bundles by releasing them one count at a time, and lists the group
 * for the log.
 */
#include "resources/XResourceGroup.h"

#include "core/log/XLog.h"
#include "engine/script/Class.h"

namespace XFrameWork {

int XResourceGroup::ClearByMode(XResClearMode clearMode, bool bUnloadAllObject) {
  // They stand at the front, until the release of a later bundle unloads them.
  std::vector<std::string> skipped;
  int passes = 0;
  while (const auto res = mGroupResList.GetValueAt(skipped.size())) {
    if (res->OuterRef() <= 0) {
      skipped.push_back(res->GetBundleName());
    } else {
      res->Release(clearMode, bUnloadAllObject, "[ClearGroup]");
      // A release can also remove skipped bundles. With A and B skipped and C released, losing A
      // leaves B alone, so the next index is 1, not 2.
      std::erase_if(skipped, [this](const std::string& name) { return !mGroupResList.ContainsKey(name); });
    }
    // A bundle with several counts takes several passes. The loop breaks at pass 335, and that
    // number is returned.
    if (++passes > MAX_GROUP_CLEAR_TIMES) {
      XLog::LogError(mResTag, " | group cleartimes=", passes);
      break;
    }
  }
  return passes;
}

std::string XResourceGroup::FormatBundlesStatus() const {
  std::string text;
  for (const std::string& name : mGroupResList.GetKeyList()) text += fmt::format("[{}] {}\n", mResTag, name);
  return text.empty() ? fmt::format("[{}] \n", mResTag) : text;
}

void XResourceGroup::Describe(Engine::Class<XResourceGroup>& c) {
  c.Publish("XFrameWork.XResourceGroup");
  c.Constructor<std::string>(Engine::Defaults(""));
  c.Method<&XResourceGroup::GetResTag>("GetResTag");
  c.Method<&XResourceGroup::Clear>("Clear");
}
ENGINE_CLASS(XResourceGroup);

}  // namespace XFrameWork
