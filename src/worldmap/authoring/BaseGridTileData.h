#pragma once

#include "worldmap/authoring/XSuperMapCommonHelper.h"

namespace XFrameWork::Authoring {

// The authored values of one item on the map grid. Each kind of item has a record class of its own, which
// reports the item's layer kind (an XSuperMapLayerType) and sets `Layer` to it whenever it is filled.
struct BaseGridTileData {
  static void Describe(Engine::Class<BaseGridTileData>& c);
  virtual ~BaseGridTileData() = default;

  // From `data`'s position.
  virtual void SetData(const BaseGridTileData& data);
  // Copies what items share; `Name` and `Depth` stay, and `Lods` becomes a copy of its own.
  virtual void SetData(int32_t x, int32_t z, const BaseGridTileData& data);
  void SetData(int32_t x, int32_t z, Text res, int32_t renderlayer, int32_t order, int32_t block,
               int32_t batch, int32_t clear);
  // Keeps the array itself, which the caller may go on sharing.
  void SetUseLod(bool useLod, ByteArray lods);
  int32_t LayerType() const { return GetLayerType(); }

  int32_t TileX = 0;
  int32_t TileZ = 0;
  Text Name;
  Text TileRes;
  int32_t Layer = 0;
  // An XSuperMapRenderLayerType.
  int32_t RenderLayer = 0;
  int32_t Order = 0;
  int32_t Batch = 0;
  int32_t Clear = 0;
  int32_t Block = 0;
  float Depth = 0;
  // The item shows only at the levels of detail in `Lods`.
  bool UseLod = false;
  ByteArray Lods = NewArray<uint8_t>();
  Text Custom;

 protected:
  virtual int32_t GetLayerType() const { return -1; }
};

// A ground tile, and the base of the other tiles that export as an XSuperMapTileData.
struct GridData : BaseGridTileData {
  static void Describe(Engine::Class<GridData, BaseGridTileData>& c);

  // From an exported tile, at its position or at (x, y). Only the listed fields are taken.
  void SetConfigData(const XSuperMapTileData& data);
  void SetConfigData(int32_t x, int32_t y, const XSuperMapTileData& data);
  // Whether it is the layer's default tile: every field of the record but the batch value agrees.
  bool CheckDefaultData(const XSuperMapTileData* defaultData) const;
  std::shared_ptr<XSuperMapTileData> ExportMapData() const;
  // Without a position.
  std::shared_ptr<XSuperMapTileData> ExportDefalutData() const;

 protected:
  int32_t GetLayerType() const override { return 2; }
};

struct BackGroundData : GridData {
  static void Describe(Engine::Class<BackGroundData, GridData>& c);
  // Keeps its render layer, whatever the record says.
  void SetConfigData(const XSuperMapBackGroundData& data);
  using GridData::SetConfigData;

 protected:
  int32_t GetLayerType() const override { return 1; }
};

struct ConnectData : GridData {
  static void Describe(Engine::Class<ConnectData, GridData>& c);

 protected:
  int32_t GetLayerType() const override { return 11; }
};

// Decorations and details: items placed freely, with a resource type.
template <class Export, int32_t Kind>
struct PlacedItemData : BaseGridTileData {
  // Fails with a TypeError, after the shared fields, for a record of another class.
  void SetData(const BaseGridTileData& data) override;
  using BaseGridTileData::SetData;
  void SetData(int32_t resType) { ResType = resType; }
  // Resource, render layer, order, batch and clear, from the record's placement.
  void SetConfigData(const Export& data);
  // Its name, or its resource name when it has none. Placement and covered tiles come from the component.
  std::shared_ptr<Export> ExportMapData() const;

  int32_t ResType = 0;

 protected:
  int32_t GetLayerType() const override { return Kind; }
};

struct DecorateData : PlacedItemData<XSuperMapDecorationData, 4> {
  static void Describe(Engine::Class<DecorateData, BaseGridTileData>& c);
};
struct DetailData : PlacedItemData<XSuperMapDetailData, 3> {
  static void Describe(Engine::Class<DetailData, BaseGridTileData>& c);
};

struct ObjectData : BaseGridTileData {
  static void Describe(Engine::Class<ObjectData, BaseGridTileData>& c);

  void SetData(const BaseGridTileData& data) override;
  using BaseGridTileData::SetData;
  void SetData(Text objectId, int32_t objectType);
  void SetConfigData(const XSuperMapObjectData& data);
  std::shared_ptr<XSuperMapObjectData> ExportMapData() const;

  Text ObjectId;
  int32_t ObjectType = 0;

 protected:
  int32_t GetLayerType() const override { return 5; }
};

// A building slot of a region.
struct BuildData : BaseGridTileData {
  static void Describe(Engine::Class<BuildData, BaseGridTileData>& c);

  void SetData(int32_t regionId, int32_t buildId, Text res, Vector2 pos, Vector2 size);
  using BaseGridTileData::SetData;
  Vector3 GetPos() const { return {BuildPos.x, 0, BuildPos.y}; }
  // The region stays behind.
  std::shared_ptr<XSuperMapBuildData> ExportData() const;

  int32_t TileId = 0;
  int32_t BuildId = 0;
  int32_t RegionId = 0;
  Text BuildRes;
  // Scene (x, z).
  Vector2 BuildPos;
  Vector2 BuildSize;

 protected:
  int32_t GetLayerType() const override { return 8; }
};

// An event point of a level.
struct EventData : BaseGridTileData {
  static void Describe(Engine::Class<EventData, BaseGridTileData>& c);

  static std::shared_ptr<EventData> GetData(int32_t levelId, int32_t eventId, int32_t eventType, Vector2 pos,
                                            Vector2 campPos, Text res);
  void SetData(int32_t levelId, int32_t eventId, int32_t eventType, Vector2 pos, Vector2 campPos, Text res);
  using BaseGridTileData::SetData;
  std::shared_ptr<EventData> Clone() const;
  Vector3 GetPos() const { return {EventPos.x, 0, EventPos.y}; }
  Vector2 GetCampPos() const { return CampPos; }
  std::shared_ptr<XSuperMapLevelEventData> ExportData() const;

  int32_t LevelId = 0;
  // An XSuperMapRPGEventType.
  int32_t EventType = 0;
  int32_t EventId = 0;
  Text EventRes;
  // Scene (x, z).
  Vector2 EventPos;
  Vector2 CampPos;

 protected:
  int32_t GetLayerType() const override { return 9; }
};

struct BlockTileData : BaseGridTileData {
  static void Describe(Engine::Class<BlockTileData, BaseGridTileData>& c);

  int32_t blockId = 0;

 protected:
  int32_t GetLayerType() const override { return 6; }
};

}  // namespace XFrameWork::Authoring
