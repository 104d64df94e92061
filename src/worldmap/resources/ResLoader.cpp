/*
 * Runs one asynchronous load for any number of requests and answers them together. Load counts
 * each request in MapRes, which must be set beforehand, and asks the finder only when idle.
 * OnLoadFinish stores the asset and calls the finish callback, whose owner then calls Brocast to
 * answer the waiting requests and make the loader idle again.
 */
#include "worldmap/resources/ResLoader.h"

#include <fmt/format.h>

#include "core/io/PathText.h"
#include "engine/base/Log.h"
#include "resources/XResourceFinder.h"

namespace XFrameWork::SuperMap {

void ResLoader::Load(const ResCallback& callback) {
  if (callback) mResCallback.push_back(callback);
  ++MapRes->refNum;
  // Two loads with callbacks leave refNum at 2 but start one request. A request that comes in
  // Finish just waits for Brocast.
  if (State != LoaderState::Idle) return;
  // Must come before the request, since OnLoadFinish ignores an answer that arrives in any other
  // state.
  State = LoaderState::Running;
  // A copy, since an answer inside the request clears the reference.
  const ResDataPtr resData = MapRes->resData;
  // A request that fails would otherwise leave the load open, and the preload with it.
  if (!Engine::Guarded([&] { Request(resData); })) OnLoadFinish(resData, nullptr);
}

void ResLoader::Request(const ResDataPtr& resData) {
  using enum XSuperMapResType;
  const std::string& path = resData->Path;
  const std::string folder(PathText::Folder(path)), file(PathText::FileName(path)),
      title(PathText::Title(path));
  // Holds the loader weakly, so a late answer does not keep it alive, and the record strongly, so
  // that OnLoadFinish can tell which resource was answered.
  const auto reply = [loader = weak_from_this(), resData](const Handle<Engine::Object>& asset,
                                                          const std::string&) {
    if (const auto self = loader.lock()) self->OnLoadFinish(resData, asset);
  };
  switch (resData->ResType) {
    case Sprite:
    case SingleSprite: return XResourceFinder::Lua_Async_LoadUISprite(title, reply);
    case Prefab: return XResourceFinder::Lua_Async_LoadAnyPrefab(folder, title, reply);
    case SinglePrefab: return XResourceFinder::Lua_Async_LoadAnyPrefab(path, title, reply);
    case Texture: return XResourceFinder::Lua_Async_FindTexture(folder, file, reply);
    case SingleTexture: return XResourceFinder::Lua_Async_FindTexture(path, file, reply);
  }
  // Reached only by a value outside the enum, as each case returns. Load then finishes with a null
  // asset.
  throw Engine::FormatError(
      Engine::Concat("res[", resData->ResId, "] has the unknown ResType ", resData->ResType));
}

// With the arguments that Request gives the loader; "" for a kind that has none.
std::string ResLoader::RequestText(const XSuperMapResData& resData) {
  using enum XSuperMapResType;
  const std::string& path = resData.Path;
  const std::string_view folder = PathText::Folder(path), file = PathText::FileName(path),
                         title = PathText::Title(path);
  const auto call = [](std::string_view loader, std::string_view first, std::string_view second) {
    return fmt::format("App.ResUtil.{0}(\"{1}\", \"{2}\")", loader, first, second);
  };
  // Keep in step with the switch in Request: a kind missing here gives "", and FinishLoader then
  // logs no error when its asset is not found.
  switch (resData.ResType) {
    case Sprite:
    case SingleSprite: return fmt::format("App.ResUtil.Async_LoadUISprite(\"{0}\")", title);
    case Prefab: return call("Async_LoadAnyPrefab", folder, title);
    case SinglePrefab: return call("Async_LoadAnyPrefab", path, title);
    case Texture: return call("Async_FindTexture", folder, file);
    case SingleTexture: return call("Async_FindTexture", path, file);
  }
  return "";
}

// Takes one answer per load. The state is tested first because an idle loader may have no MapRes:
// FinishLoader has moved it out.
void ResLoader::OnLoadFinish(const ResDataPtr& resData, const Handle<Engine::Object>& asset) {
  // A request that has failed may still be answered, when the loader serves another resource.
  if (State != LoaderState::Running || resData != MapRes->resData) return;
  MapRes->asset = asset;
  State = LoaderState::Finish;
  mFinishCallback(shared_from_this());
}

void ResLoader::Unload(const ResCallback& callback) {
  if (!callback || State == LoaderState::Idle) return;
  const int32_t resId = MapRes->resData->ResId;
  if (MapRes->refNum == 0) return Engine::Log::Error(fmt::format("unload runnning res[{0}] ref==0", resId));
  if (mResCallback.empty())
    return Engine::Log::Error(fmt::format("unload runnning res[{0}] callback null", resId));
  // With A, B, A waiting and A handed back, the search from the end finds the last A, and
  // next(found).base() is the forward iterator to that same element, which leaves A, B.
  const auto found = std::find(mResCallback.rbegin(), mResCallback.rend(), callback);
  if (found != mResCallback.rend()) mResCallback.erase(std::next(found).base());
  --MapRes->refNum;
}

void ResLoader::Brocast(const ResDataPtr& resData, const Handle<Engine::Object>& asset) {
  State = LoaderState::Idle;
  // The list is emptied before the walk, so a callback may load or unload again without disturbing
  // it. One that throws does not keep the others from their answer.
  for (const ResCallback& callback : std::exchange(mResCallback, {}))
    Engine::Guarded([&] { callback(resData, asset); });
}

}  // namespace XFrameWork::SuperMap
