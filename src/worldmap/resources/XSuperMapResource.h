#pragma once

#include "engine/assets/TextAsset.h"
#include "worldmap/XSuperMapHelper.h"
#include "worldmap/data/XSuperMapBorderInfo.h"

namespace XFrameWork::SuperMap {

class XSuperMapBorder;

// Loads a map's own files and support assets through the scripts' loader. An answer can come inside the
// request, later, or never. Nothing is decoded or instantiated for a callback whose owner is gone.
class XSuperMapResource {
 public:
  template <class T>
  using RecordCallback = Engine::Callback<void(std::shared_ptr<const T>)>;
  template <class T>
  using ObjectCallback = Engine::Callback<void(const Handle<T>&)>;

  static XSuperMapResource& Instance();

  // These two log a file that is missing or faulty, and do not answer.
  void LoadMapSummary(const std::string& path, RecordCallback<XSuperMapSummary> callback) const;
  template <class T>
  void LoadMapChunk(const std::string& path, RecordCallback<T> callback) const {
    RequestText(path, [path, callback](const Handle<Engine::TextAsset>& file) {
      if (!callback) return;
      std::shared_ptr<const T> chunk;
      try {
        if (file) chunk = Decode<T>(*file);
      } catch (const Engine::JsonError& error) {
        WarnOfFault(path, error);
      }
      chunk ? callback(std::move(chunk)) : ReportChunkError(path);
    });
  }

  // These three answer null for what is missing, faulty or of another class.
  void LoadTextAsset(const std::string& path, ObjectCallback<Engine::TextAsset> callback) const;
  template <class T>
  void LoadScriptable(const std::string& path, ObjectCallback<T> callback) const {
    LoadAsset(path, [callback](const Handle<Engine::Object>& asset) { callback(asset.As<T>()); });
  }
  void LoadBorderData(const std::string& mapName, RecordCallback<XSuperMapBorderInfo> callback) const;

  void LoadBorderRes(const Handle<XSuperMapBorder>& border) const;
  // Answers with a new, active copy of the template, or with null after an error line.
  void LoadObject(std::string resPath, ObjectCallback<SceneObject> callback) const;

 private:
  template <class T>
  static std::shared_ptr<const T> Decode(const Engine::TextAsset& file) {
    return std::make_shared<const T>(XSuperMapHelper::DecodeMapData<T>(file.Text()));
  }
  // By the file's title unless a name is given.
  static void RequestText(const std::string& path, ObjectCallback<Engine::TextAsset> callback,
                          std::string assetName = {});
  static void LoadAsset(const std::string& path, ObjectCallback<Engine::Object> callback);
  static void ReportChunkError(const std::string& path);
  static void WarnOfFault(const std::string& path, const Engine::Error& error);
};

}  // namespace XFrameWork::SuperMap
