/*
 * Finds where a bundle lies and how it is wrapped, then opens it at once or through a request. The
 * search yields an opener, a function that supplies the stream, or null when there is nothing to
 * open. The resource mode chooses between data files and the development folder. A finished
 * request hands its bundle over in OnBundleRequestDone.
 */
#include "resources/files/XAssetBundle.h"

#include "core/config/XAppVariant.h"
#include "core/log/XLog.h"
#include "engine/http/Url.h"
#include "resources/XResourceUtil.h"
#include "resources/files/XDataFile.h"
#include "resources/files/XDataStreams.h"

namespace XFrameWork {
namespace {

using namespace Engine;

AssetBundle::Opener FromFile(const std::string& path, int offset) {
  // Captures copies, since a request may call the opener after the caller's strings are gone.
  return [=] { return OpenBundleStream(path, offset); };
}

AssetBundle::Opener FromScriptContainer(const std::string& path, uint8_t key) {
  if (!IsLocalAddress(path))
    return [=] { return std::make_shared<XDataFileStream>(path, File::Mode::Open, File::Access::Read, key); };
  try {
    // The content is read here, while the bundle is being located, and not when the opener is
    // called. Each call of this opener returns the same stream.
    return [stream = std::make_shared<XDataMemoryStream>(ReadLocalAddress(path), key)] { return stream; };
  } catch (const IoError&) {
    // As for an unlisted bundle, the report is the caller's.
    return nullptr;
  }
}

AssetBundle::Opener FromDataFile(const std::string& name) {
  const bool isLocal = XDataFile::IsBundleInLocal(name);
  if (!isLocal && !XDataFile::IsBundleInApk(name)) return nullptr;
  // The update folder goes before the package, so an updated file replaces the packaged one.
  const std::string path = isLocal ? XDataFile::GetDataLocalPath(name) : XDataFile::GetDataApkPath(name);
  if (XDataFile::IsStreamEncrypt(name))
    return FromScriptContainer(path, XDataFile::BundleName2EncryptKey(name));
  // Videos are stored bare and start at 0. Other bundles start behind the head that
  // EncryptByOffset puts before them.
  return FromFile(path, XDataFile::IsVidioFile(name) ? 0 : XDataFile::GetEncryptOffset(name));
}

AssetBundle::Opener FromDevelopmentFolder(const std::string& name) {
  const std::string path = XAppVariant::LocalBundlesRoot() + name;
  if (IsFile(path)) return FromFile(path, 0);
  XLog::LogError("bundle lost in bundlesRoot | ", path);
  return nullptr;
}

// Empty when the bundle is nowhere.
AssetBundle::Opener Locate(const std::string& name) {
  XResourceUtil::SaveBundleRequestList(name, false);
  return XAppVariant::ResMode() == XResMode::Data ? FromDataFile(name) : FromDevelopmentFolder(name);
}

}  // namespace

std::shared_ptr<XAssetBundle> XAssetBundle::DoLoadBundle(const std::string& bundleName) {
  const auto bundle = std::make_shared<XAssetBundle>();
  return bundle->LoadBundle(bundleName) ? bundle : nullptr;
}

std::shared_ptr<XAssetBundle> XAssetBundle::DoLoadBundleAsync(const std::string& bundleName) {
  const auto bundle = std::make_shared<XAssetBundle>();
  // The result is dropped, so the caller has to ask IsBundleRequesting whether a request began.
  bundle->LoadBundleAsync(bundleName);
  return bundle;
}

bool XAssetBundle::LoadBundle(const std::string& bundleName) {
  if (mAssetBundle) return true;
  if (const auto open = Locate(bundleName)) mAssetBundle = AssetBundle::Open(open, bundleName);
  return IsBundleValid();
}

bool XAssetBundle::LoadBundleAsync(const std::string& bundleName) {
  if (mAssetBundle) return true;
  if (const auto open = Locate(bundleName))
    mAssetBundleRequest = std::make_shared<BundleRequest>(open, bundleName);
  return IsBundleRequesting();
}

void XAssetBundle::OnBundleRequestDone() {
  // The request is cleared first, so a second call does nothing. A bundle that LoadBundle opened
  // meanwhile is kept.
  const auto request = std::exchange(mAssetBundleRequest, nullptr);
  if (request && !mAssetBundle) mAssetBundle = request->GetBundle();
}

void XAssetBundle::DestroyBundle(bool bUnloadAllObjects) {
  // A request has opened nothing until its bundle is taken.
  mAssetBundleRequest.reset();
  if (const auto bundle = std::exchange(mAssetBundle, nullptr)) bundle->Unload(bUnloadAllObjects);
  mIsDestroyBundle = true;
}

void XAssetBundle::CheckValidBundle(BundleRequest& assetBundleRequest) const {
  // Acts only after DestroyBundle, when this object no longer takes the bundle that the request
  // brings.
  if (!mIsDestroyBundle) return;
  if (const auto bundle = assetBundleRequest.GetBundle()) bundle->Unload(true);
}

}  // namespace XFrameWork
