/*
 * Ties the life of a bundle to its counts and loads assets from it while it is open. The first
 * outer count puts an inner count on each dependency, reached by name through the manager, and
 * OnRefZero tears everything down. A request for a sprite of an atlas bundle is turned into one
 * for the atlas, so its result has to pass through OnAssetLoaded, which takes the sprite out and
 * caches it.
 */
#include "resources/XResource.h"

#include "core/config/XAppConst.h"
#include "core/log/XLog.h"
#include "engine/atlas/AtlasManager.h"
#include "engine/base/Strings.h"
#include "resources/XResourceManager.h"
#include "resources/XResourceUtil.h"
#include "shell/XMain.h"
#include "shell/lua/XLuaManager.h"

namespace XFrameWork {
namespace {

using namespace Engine;

std::shared_ptr<XResource> Managed(const std::string& bundleName) {
  const auto manager = XResourceManager::Instance();
  return manager ? manager->TryGetResBundle(bundleName) : nullptr;
}

Handle<Sprite> SpriteOfAtlas(const XResource& res, const std::string& assetPath,
                             const Handle<SpriteAtlas>& atlas) {
  if (!atlas) {
    XLog::LogError("lost asset in bundle | ", res.GetBundleName(), " | ", assetPath);
    return nullptr;
  }
  AtlasManager::OnSpriteAtlasLoaded(atlas, res.GetBundleName());
  const std::string name = XResource::FormatAtlasSpritePath(assetPath);
  // A sprite that the manager has under this name goes before one taken from the atlas directly.
  if (const Handle<Sprite> registered = AtlasManager::TryGetSprite(name)) return registered;
  return atlas ? atlas->GetSprite(name) : nullptr;
}

}  // namespace

// mBundleType is declared before mBundleName, so the name is read before it is moved away.
// Swapping the two members would break that.
XResource::XResource(std::string bundleName, const std::string& tag, std::vector<std::string> dependencies)
    : mBundleType(XResourceUtil::CheckResAssetType(bundleName)),
      mBundleName(std::move(bundleName)),
      mDependencies(std::move(dependencies)),
      mResTag(XResTag::OrNone(tag)) {}

bool XResource::IsBundleValid(bool isCheckDepend) const {
  if (!isCheckDepend) return mBundle && mBundle->IsBundleValid();
  std::unordered_set<std::string> visited;
  return IsBundleAndDependValid(visited);
}

bool XResource::IsBundleAndDependValid(std::unordered_set<std::string>& visited) const {
  const auto isValid = [&](const std::string& name) {
    const auto dependency = Managed(name);
    return dependency && dependency->IsBundleAndDependValid(visited);
  };
  // A bundle met before is checked only for itself. Without this, two bundles that depend on each
  // other would recurse without end.
  const bool isFirstVisit = visited.insert(mBundleName).second;
  return IsBundleValid(false) && (!isFirstVisit || std::ranges::all_of(mDependencies, isValid));
}

void XResource::AddAsset(const std::string& assetPath, const Handle<Object>& asset) {
  if (!asset) return;
  // The key holds the object's own class, so a lookup with one of its base classes misses. An
  // entry whose handle is empty is filled again.
  Handle<Object>& cached = mAssetMap[{assetPath, &asset->GetClass()}];
  if (!cached) cached = asset;
}

Handle<Object> XResource::TryGetAsset(const std::string& assetPath, const ClassInfo& type) const {
  const auto* cached = FindValue(mAssetMap, {assetPath, &type});
  return cached ? *cached : nullptr;
}

bool XResource::IsSpriteOfAtlas(const ClassInfo& type) const {
  return XAppConst::UseSpriteAtlasType && mBundleType != XResAssetType::Default &&
         &type == &ClassOf<Sprite>();
}

std::pair<std::string, const ClassInfo&> XResource::AssetToLoad(const ClassInfo& type,
                                                                const std::string& assetPath) const {
  // The name comes from the bundle and not from the path, so all sprites of the bundle lead to the
  // same atlas.
  if (IsSpriteOfAtlas(type)) return {FormatAtlasAssetPath(mBundleName), ClassOf<SpriteAtlas>()};
  return {assetPath, type};
}

Handle<Object> XResource::DoLoadAsset(const ClassInfo& type, const std::string& assetPath) const {
  // The validity check also covers mBundle, which is null after OnRefZero.
  if (assetPath.empty() || !IsBundleValid(false)) return nullptr;
  const auto [name, wanted] = AssetToLoad(type, assetPath);
  return mBundle->GetAssetBundle()->Load(name, wanted);
}

std::shared_ptr<AssetRequest> XResource::DoLoadAssetAsync(const ClassInfo& type,
                                                          const std::string& assetPath) const {
  if (assetPath.empty() || !IsBundleValid(false)) return nullptr;
  const auto [name, wanted] = AssetToLoad(type, assetPath);
  return std::make_shared<AssetRequest>(mBundle->GetAssetBundle(), name, wanted);
}

std::string XResource::FormatAtlasAssetPath(std::string_view bundleName) {
  return ReplaceAll(ReplaceAll(bundleName, XAppConst::BundleExt, ""), XAppConst::SpriteAtlasExt, "");
}

std::string XResource::FormatAtlasSpritePath(std::string_view assetPath) {
  return ReplaceAll(assetPath, XAppConst::PngExt, "");
}

void XResource::SetOuterRef(int count) {
  // Giving up the last count can unload this bundle and drop it from the manager within the call,
  // so a reference is held until the return.
  const auto kept = shared_from_this();
  const int before = OuterRef();
  // Only the step between none and some counts: 0 to 1 adds one to each dependency, 1 to 3 changes
  // nothing, and 1 to 0 takes one back.
  if ((before == 0 && count >= 1) || (before >= 1 && count == 0)) {
    // Walks a copy, so a change to mDependencies during these calls cannot upset the loop.
    for (const std::string& name : std::vector(mDependencies)) {
      if (const auto dependency = Managed(name))
        dependency->SetInnerRef(dependency->InnerRef() + (count ? 1 : -1));
    }
  }
  if (mBundleName.starts_with("ui_atlas"))
    XLuaManager::PrintLuaStack(fmt::format("ui_atlas check: {} from {} to {}", mBundleName, before, count));
  // Has to come last: it may run OnRefZero, which clears the dependencies that the loop above
  // still needs.
  XRef::SetOuterRef(count);
}

bool XResource::Release(XResClearMode mode, bool isUnloadAllObject, std::string_view reason) {
  const auto kept = shared_from_this();
  if (XMain::IsPrintBundleLog()) XLog::LogWarning("Release: ", mBundleName, " | ", reason);
  // Kept for OnRefZero, which may run in the loop below, or later if inner or handling counts
  // remain.
  mIsClearUnloadAllObject = isUnloadAllObject;
  if (OuterRef() <= 0) {
    Log::Error(
        fmt::format("引用计数可能错乱！常见问题：全局清理之后单独再次清理。引用：{} {} {}。触发时机：{} | {}",
                    InnerRef(), OuterRef(), HandlingRef(), mBundleName, reason));
    return true;
  }
  const bool releasesAll = mode == XResClearMode::ForceClear || mode == XResClearMode::SceneClear;
  // Goes down one at a time: from 3 outer counts, ForceClear passes 2 and 1 to reach 0, while
  // FreeClear stops at 2.
  do SetOuterRef(OuterRef() - 1);
  while (releasesAll && OuterRef() > 0);
  return true;
}

void XResource::Unmanager() {
  const auto kept = shared_from_this();
  if (const auto manager = XResourceManager::Instance()) manager->UnmanagerResBundle(*this);
  mResGroupRef.reset();
  // Unlike in OnRefZero, mBundle stays set, so GetBundle still returns the closed bundle.
  if (mBundle) mBundle->DestroyBundle(false);
}

void XResource::OnRefZero() {
  const auto kept = shared_from_this();
  const auto manager = XResourceManager::Instance();
  // The manager is told before the teardown, while the dependencies and the group are still set,
  // and again at the end, when they are gone.
  if (manager) manager->RemoveResBundle(*this);
  mResGroupRef.reset();
  mDependencies.clear();
  mAssetMap.clear();
  // mBundle is emptied first, so anything that asks during the closing finds the bundle invalid.
  if (const auto bundle = std::exchange(mBundle, nullptr)) bundle->DestroyBundle(mIsClearUnloadAllObject);
  if (manager) manager->RemoveResBundleEnd(*this);
}

void XResourceExtensions::OnBundleLoaded(const XResource& res) {
  if (res.IsBundleValid(false) && res.GetBundleName().starts_with("shader"))
    initShaderLib(*res.GetBundle()->GetAssetBundle());
}

Handle<Object> XResourceExtensions::OnAssetLoaded(const ClassInfo& type, XResource& res,
                                                  const std::string& assetPath, Handle<Object> asset) {
  if (res.IsSpriteOfAtlas(type)) asset = SpriteOfAtlas(res, assetPath, asset.As<SpriteAtlas>());
  if (!asset || !asset->GetClass().IsA(type)) return nullptr;
  // A sprite is cached under the path that was asked for, not under the atlas's name, so
  // TryGetAsset finds it by that path.
  res.AddAsset(assetPath, asset);
  return asset;
}

}  // namespace XFrameWork
