#pragma once

#include "engine/base/Callback.h"
#include "engine/script/ScriptSource.h"

namespace XFrameWork {

// What the Lua host needs of its script loader, which lives with the resources. The loader installs itself
// as the script source when it is made.
class LuaBundleSource : public Engine::ScriptSource {
 public:
  // (result, bundle name)
  using ReloadCallback = Engine::Callback<void(int result, const std::string& bundleName)>;

  virtual void SetKeepBundle(bool keep) = 0;
  virtual void ClearAllBundle(bool bUnloadAllObjects) = 0;
  virtual void ReloadLuaBundle(const std::string& bundleName, const ReloadCallback& callback) = 0;
  virtual std::vector<std::string> GetLuaPathInLuaBundle(const std::string& bundleName) = 0;
  virtual int GetLuaBundleCount() const = 0;
};

}  // namespace XFrameWork
