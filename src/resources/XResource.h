#pragma once

#include <unordered_set>

#include "core/util/XRef.h"
#include "engine/base/Callback.h"
#include "resources/XResTag.h"
#include "resources/files/XAssetBundle.h"

namespace XFrameWork {

class XResourceGroup;

// One managed bundle. Callers hold outer counts, the bundles that depend on it inner ones, and loads in
// flight handling ones. It unloads, and leaves the manager, inside the call that brings their sum to 0.
class XResource final : public XRef, public std::enable_shared_from_this<XResource> {
 public:
  XResource(std::string bundleName, const std::string& tag, std::vector<std::string> dependencies);

  const std::string& GetBundleName() const { return mBundleName; }
  bool IsBundleAssetType(XResAssetType type) const { return mBundleType == type; }
  // Direct and indirect ones. Empty after unloading.
  const std::vector<std::string>& GetDependencies() const { return mDependencies; }
  const std::string& GetResTag() const { return mResTag; }
  void SetResTag(std::string tag) { mResTag = std::move(tag); }
  std::shared_ptr<XResourceGroup> GetResGroupRef() const { return mResGroupRef.lock(); }
  void SetResGroupRef(const std::shared_ptr<XResourceGroup>& group) { mResGroupRef = group; }
  // Null after unloading.
  const std::shared_ptr<XAssetBundle>& GetBundle() const { return mBundle; }
  // Whether it was asked for itself, and not only as a dependency.
  bool IsMainRes() const { return mIsMainRes; }
  void SetMainRes(bool isMain) { mIsMainRes = isMain; }

  bool IsBundleValid(bool isCheckDepend) const;
  bool IsBundleAndDependValid(std::unordered_set<std::string>& visited) const;

  // The cache keeps assets alive until the bundle unloads. The first of a path and a class stays.
  void AddAsset(const std::string& assetPath, const Engine::Handle<Engine::Object>& asset);
  Engine::Handle<Engine::Object> TryGetAsset(const std::string& assetPath,
                                             const Engine::ClassInfo& type) const;

  // Whether a find of that type loads the bundle's atlas, to take a sprite from it.
  bool IsSpriteOfAtlas(const Engine::ClassInfo& type) const;
  // Both are empty for an empty path or a bundle that is not open.
  Engine::Handle<Engine::Object> DoLoadAsset(const Engine::ClassInfo& type,
                                             const std::string& assetPath) const;
  std::shared_ptr<Engine::AssetRequest> DoLoadAssetAsync(const Engine::ClassInfo& type,
                                                         const std::string& assetPath) const;
  static std::string FormatAtlasAssetPath(std::string_view bundleName);
  static std::string FormatAtlasSpritePath(std::string_view assetPath);

  // The first holder takes an inner count on each dependency, and the last gives those back.
  void SetOuterRef(int count) override;
  // Always true.
  bool Release(XResClearMode mode, bool isUnloadAllObject, std::string_view reason);
  // Closes the bundle and has the manager forget it. Its objects and all counts stay.
  void Unmanager();

 private:
  void OnRefZero() override;
  // The name and the class that the bundle is asked for.
  std::pair<std::string, const Engine::ClassInfo&> AssetToLoad(const Engine::ClassInfo& type,
                                                               const std::string& assetPath) const;

  XResAssetType mBundleType;
  std::string mBundleName;
  std::vector<std::string> mDependencies;
  std::string mResTag;
  std::weak_ptr<XResourceGroup> mResGroupRef;
  std::shared_ptr<XAssetBundle> mBundle = std::make_shared<XAssetBundle>();
  std::map<std::pair<std::string, const Engine::ClassInfo*>, Engine::Handle<Engine::Object>> mAssetMap;
  bool mIsMainRes = false;
  bool mIsClearUnloadAllObject = true;
};

// What follows each open of a bundle and each load of an asset.
class XResourceExtensions {
 public:
  // Connected by the application: gets every opened bundle whose name starts with "shader".
  static inline Engine::Callback<void(Engine::AssetBundle&)> initShaderLib;

  static void OnBundleLoaded(const XResource& res);
  // The `type` that the loaded object is or holds, which is then cached; or nothing.
  static Engine::Handle<Engine::Object> OnAssetLoaded(const Engine::ClassInfo& type, XResource& res,
                                                      const std::string& assetPath,
                                                      Engine::Handle<Engine::Object> asset);
};

}  // namespace XFrameWork
