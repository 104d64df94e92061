#pragma once

#include "engine/scene/Component.h"
#include "worldmap/authoring/BaseGridTileData.h"

namespace XFrameWork::Authoring {

// The record of the minimal layer component.
struct LayerBaseData {
  static void Describe(Engine::Class<LayerBaseData>& c);
  virtual ~LayerBaseData() = default;

  virtual std::shared_ptr<LayerBaseData> GetData(int32_t chunkId, int32_t layer, Text custom) const;
  virtual void SetData(int32_t chunkId, int32_t layer, Text custom);
  virtual std::shared_ptr<LayerBaseData> Clone() const { return GetData(ChunkId, Layer, Custom); }
  // Only the layer-kind name and the custom text.
  virtual std::shared_ptr<XSuperMapLayerData> ExportMapData() const;

  int32_t ChunkId = 0;
  // An XSuperMapLayerType.
  int32_t Layer = 0;
  Text Custom;
};

// A base for layer components, whose hooks do nothing here.
class XSuperMapLayerBaseTile : public Engine::Component {
 public:
  virtual void OnValidate() {}
  virtual void SetLayerData(int32_t, int32_t, const std::shared_ptr<LayerBaseData>&) {}
  virtual void SetLayerData(int32_t, int32_t, const std::shared_ptr<XSuperMapLayerData>&) {}
  virtual void SetLayerData(int32_t, int32_t, Text) {}
  // A copy, or null without a record.
  virtual std::shared_ptr<LayerBaseData> GetLayerData() const { return mapData ? mapData->Clone() : nullptr; }
  void SetCustom(Text custom);
  Text GetCustom() const { return mapData ? mapData->Custom : Text(""); }

  static void Describe(Engine::Class<XSuperMapLayerBaseTile, Engine::Component>& c);

  // Nothing here makes it.
  std::shared_ptr<LayerBaseData> mapData;
};

// The record of a chunk's layer.
struct LayerData {
  static void Describe(Engine::Class<LayerData>& c);
  static std::shared_ptr<LayerData> GetData(int32_t chunkId, int32_t layer, int32_t renderLayer,
                                            int32_t order, bool useDefault, Text custom);
  void SetData(int32_t chunkId, int32_t layer, int32_t renderLayer, int32_t order, bool useDefault,
               Text custom);
  std::shared_ptr<LayerData> Clone() const { return std::make_shared<LayerData>(*this); }
  std::shared_ptr<XSuperMapLayerData> ExportMapData() const;

  // 0 or less: not yet set.
  int32_t ChunkId = 0;
  // An XSuperMapRenderLayerType.
  int32_t RenderLayer = 0;
  // An XSuperMapLayerType; 0 or less: not yet set.
  int32_t Layer = 0;
  int32_t Order = 0;
  bool UseDefaultTile = false;
  Text Custom;
};

// On a layer object, named "Layer_" and its kind, directly under a chunk object. It may have a default tile,
// a ground-tile record at (0, 0), which the layer exports and ground tiles can be compared with.
class XSuperMapLayerTile final : public Engine::Component {
 public:
  // Fills the chunk id from the parent's chunk tile, and the kind from the object's name, while they are
  // unset.
  void OnValidate();

  void SetLayerData(int32_t chunkId, int32_t layer, const std::shared_ptr<LayerData>& data);
  // The kind comes from the record, not from `layer`. The default tile is taken when the record has one.
  void SetLayerData(int32_t chunkId, int32_t layer, const std::shared_ptr<XSuperMapLayerData>& data);
  void SetLayerData(int32_t chunkId, int32_t layer, int32_t renderLayer, int32_t order, bool useDefault,
                    Text custom);
  std::shared_ptr<LayerData> GetLayerData() { return EnsureData().Clone(); }
  void SetCustom(Text custom) { EnsureData().Custom = std::move(custom); }
  Text GetCustom() const { return mapData ? mapData->Custom : Text(""); }

  void SetLayerDefaultData(const std::shared_ptr<GridData>& data);
  void SetLayerDefaultData(Text res, int32_t renderLayer, int32_t order, int32_t block, int32_t batch,
                           int32_t clear, Text custom);
  // Shares the array.
  void SetLayerDefaultLods(bool useLod, ByteArray lods);
  void SetLayerDefaultCustom(Text custom) { EnsureDefaultTile().Custom = std::move(custom); }
  Text GetLayerDefaultCustom() const { return defaultTileData ? defaultTileData->Custom : Text(""); }
  bool CheckUseDefaultTile() const { return mapData && mapData->UseDefaultTile; }
  Text GetLayerDefaultTileRes() const { return defaultTileData ? defaultTileData->TileRes : Text(""); }
  // The default tile without a position, while the layer uses one; else null.
  std::shared_ptr<XSuperMapTileData> GetLayerDefaultData();
  // Null without a record.
  std::shared_ptr<XSuperMapLayerData> ExportMapData();

  static void Describe(Engine::Class<XSuperMapLayerTile, Engine::Component>& c);

  std::shared_ptr<LayerData> mapData;
  std::shared_ptr<GridData> defaultTileData;

 private:
  LayerData& EnsureData();
  GridData& EnsureDefaultTile();
};

}  // namespace XFrameWork::Authoring
