/*
 * Fetches a map's files through XResourceFinder and hands them on as decoded records, text, assets
 * or scene objects. Reply gives the finder's untyped answer the type that the caller wants.
 * Failures differ by method: a summary that is missing or unreadable is logged and its callback is
 * not called, while text, assets, border data and objects are answered with null.
 */
#include "worldmap/resources/XSuperMapResource.h"

#include <fmt/format.h>

#include "core/io/PathText.h"
#include "core/io/XFileUtil.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/gfx/Material.h"
#include "engine/scene/Template.h"
#include "resources/XResourceFinder.h"
#include "resources/XResourceManager.h"
#include "worldmap/border/XSuperMapBorder.h"

namespace XFrameWork::SuperMap {
namespace {

using Engine::Concat;
using Engine::TextAsset;

std::string TitleOf(std::string_view path) { return std::string(PathText::Title(path)); }

// A callback for the finder that passes the asset on as a T, or as null.
template <class T>
auto Reply(XSuperMapResource::ObjectCallback<T> callback) {
  return [callback](const Handle<Engine::Object>& asset, const std::string&) { callback(asset.As<T>()); };
}

}  // namespace

XSuperMapResource& XSuperMapResource::Instance() {
  static XSuperMapResource instance;
  return instance;
}

void XSuperMapResource::RequestText(const std::string& path, ObjectCallback<TextAsset> callback,
                                    std::string assetName) {
  // The finder takes a path and an asset name. Without a name the path's title serves, which suits
  // all callers here but LoadBorderData.
  if (assetName.empty()) assetName = TitleOf(path);
  XResourceFinder::Lua_Async_LoadTextAsset(path, assetName, Reply(std::move(callback)));
}

void XSuperMapResource::ReportChunkError(const std::string& path) {
  Engine::Log::Error("chunkError:" + path);
}

void XSuperMapResource::WarnOfFault(const std::string& path, const Engine::Error& error) {
  Engine::Log::Warning(Concat(path, ": ", error.Message()));
}

void XSuperMapResource::LoadMapSummary(const std::string& path,
                                       RecordCallback<XSuperMapSummary> callback) const {
  RequestText(path, [path, callback](const Handle<TextAsset>& file) {
    if (!file) return Engine::Log::Error(Concat("map summary ", path, ": not found"));
    std::shared_ptr<const XSuperMapSummary> summary;
    try {
      summary = Decode<XSuperMapSummary>(*file);
    } catch (const Engine::JsonError& error) {
      return Engine::Log::Error(Concat("map summary ", path, ": ", error.Message()));
    }
    // Outside the try block, so that a JsonError thrown by the callback is not logged as a fault
    // of the summary file.
    callback(std::move(summary));
  });
}

void XSuperMapResource::LoadTextAsset(const std::string& path, ObjectCallback<TextAsset> callback) const {
  // An absent file is answered with null inside the call, without asking the finder. Callers must
  // be ready for an answer before this returns.
  if (!XResourceManager::CheckAssetExist(path)) return callback(nullptr);
  RequestText(path, std::move(callback));
}

void XSuperMapResource::LoadAsset(const std::string& path, ObjectCallback<Engine::Object> callback) {
  if (!XResourceManager::CheckAssetExist(path)) return callback(nullptr);
  XResourceFinder::Lua_Async_LoadAsset(path, TitleOf(path), Reply(std::move(callback)));
}

void XSuperMapResource::LoadBorderData(const std::string& mapName,
                                       RecordCallback<XSuperMapBorderInfo> callback) const {
  const std::string path = fmt::format(XSuperMapDefine::BORDER_DATA_PATH, mapName);
  if (!XResourceManager::CheckAssetExist(path)) return callback(nullptr);
  const auto decode = [path, callback](const Handle<TextAsset>& file) {
    std::shared_ptr<const XSuperMapBorderInfo> info;
    try {
      if (file && callback) info = Decode<XSuperMapBorderInfo>(*file);
    } catch (const Engine::JsonError& error) {
      // A file that cannot be decoded leaves info null, so after the warning the caller gets the
      // same answer as for an absent file.
      WarnOfFault(path, error);
    }
    callback(std::move(info));
  };
  // Alone among the map's files, this one is asked for with its extension.
  RequestText(path, decode, XFileUtil::PathGetLastDirSection(path));
}

void XSuperMapResource::LoadBorderRes(const Handle<XSuperMapBorder>& border) const {
  const std::string path(XSuperMapDefine::BORDER_MESH_MAT_PATH);
  XResourceFinder::Lua_Async_LoadMaterial(
      path, TitleOf(path), Reply<Engine::Material>([border](const Handle<Engine::Material>& material) {
        // Both are tested when the answer comes, not when the material is asked for. Without a
        // material the border is left as it is.
        if (border && material) border->SetMaterial(material);
      }));
}

void XSuperMapResource::LoadObject(std::string resPath, ObjectCallback<SceneObject> callback) const {
  // Cuts a project path to the part after the resource folder: "Assets/Res/Map/Tree.prefab"
  // becomes "Map/Tree.prefab". A path under another folder of Assets stays as it is.
  if (resPath.starts_with("Assets")) resPath = Engine::ReplaceAll(resPath, "Assets/Res/", "");
  const auto instantiate = [resPath, callback](const Handle<SceneObject>& original) {
    // Without a callback no instance is made, as nobody would receive it.
    if (!callback) return;
    // The caller gets an instance of its own, and the loaded original is left unchanged. The
    // instance is switched on before the callback sees it.
    const Handle<SceneObject> instance = original ? Engine::Template::Instantiate(*original) : nullptr;
    if (instance) {
      instance->SetActive(true);
    } else {
      Engine::Log::Error(Concat("XSuperMapResource LoadObject fail! resPath = ", resPath,
                                ", assetName = ", TitleOf(resPath)));
    }
    callback(instance);
  };
  XResourceFinder::Lua_Async_LoadAnyPrefab(resPath, TitleOf(resPath), Reply<SceneObject>(instantiate));
}

}  // namespace XFrameWork::SuperMap
