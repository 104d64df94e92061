#pragma once

#include <map>

#include "resources/files/XAssetBundle.h"
#include "shell/lua/LuaBundleSource.h"

namespace XFrameWork {

// Reads every script from its bundle, and keeps those bundles open unless it is told not to.
class XLuaLoader final : public LuaBundleSource {
 public:
  static inline const std::vector<std::string> EmptyStringArray;
  static constexpr std::string_view KeyLuaDir = "/lua/";

  XLuaLoader() { Install(); }

  static std::string GetLuaBundleName(std::string fileName);
  // Leaves the file's title in the argument.
  static std::string GetLuaBundleTitle(std::string& fileName);
  // The name of the script's asset inside its bundle.
  static std::string GetLuaBundleResName(std::string_view fileName);
  // "assets/lua/a/b.lua.bytes" gives "a.b".
  static std::string FormatAssetPathToCodePath(std::string_view assetPath);

  std::optional<Engine::Bytes> ReadFile(const std::string& fileName) override;
  std::vector<std::string> GetLuaPathInLuaBundle(const std::string& bundleName) override;
  // Answers 1 when it was opened again, 0 when it was or is not kept, and -1 for a failure.
  void ReloadLuaBundle(const std::string& bundleName, const ReloadCallback& callback) override;
  void ClearAllBundle(bool bUnloadAllObjects) override;
  void SetKeepBundle(bool keep) override { mIsKeepBundle = keep; }
  int GetLuaBundleCount() const override { return mLuaBundleLoaded.size(); }
  void Dispose() override;

 private:
  // Null, with an error line, when it cannot be opened. A bundle that is not kept closes with the result.
  std::shared_ptr<XAssetBundle> Borrow(const std::string& bundleName);
  int Reload(const std::string& bundleName);

  bool mIsKeepBundle = true;
  std::map<std::string, std::shared_ptr<XAssetBundle>> mLuaBundleLoaded;
};

}  // namespace XFrameWork
