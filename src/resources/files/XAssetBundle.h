#pragma once

#include "engine/assets/BundleRequests.h"

namespace XFrameWork {

// Opens a bundle from where the resource mode finds it. The engine's bundle keeps the stream that it reads.
class XAssetBundle {
 public:
  // Null when the bundle cannot be opened.
  static std::shared_ptr<XAssetBundle> DoLoadBundle(const std::string& bundleName);
  // Never null.
  static std::shared_ptr<XAssetBundle> DoLoadBundleAsync(const std::string& bundleName);

  bool LoadBundle(const std::string& bundleName);
  // Whether a request has started, or none is needed.
  bool LoadBundleAsync(const std::string& bundleName);
  // Takes the request's bundle, finishing the open if need be.
  void OnBundleRequestDone();
  void AsyncToSync() { OnBundleRequestDone(); }
  // It can be opened again afterwards.
  void DestroyBundle(bool bUnloadAllObjects);
  // Unloads what a request brought too late.
  void CheckValidBundle(Engine::BundleRequest& assetBundleRequest) const;

  bool IsBundleValid() const { return mAssetBundle != nullptr; }
  bool IsBundleRequesting() const { return mAssetBundleRequest != nullptr; }
  const std::shared_ptr<Engine::AssetBundle>& GetAssetBundle() const { return mAssetBundle; }
  const std::shared_ptr<Engine::BundleRequest>& GetAssetBundleRequest() const { return mAssetBundleRequest; }

 private:
  bool mIsDestroyBundle = false;
  std::shared_ptr<Engine::BundleRequest> mAssetBundleRequest;
  std::shared_ptr<Engine::AssetBundle> mAssetBundle;
};

}  // namespace XFrameWork
