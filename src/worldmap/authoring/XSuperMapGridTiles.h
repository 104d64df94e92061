#pragma once

#include "worldmap/authoring/XSuperMapBaseTile.h"

// The nine kinds of grid items. Imports take an exported record and change nothing for null; those of the
// ground, decoration and detail tiles also log "数据为空!" then.
namespace XFrameWork::Authoring {

class XSuperMapGridGroundTile final : public XSuperMapBaseTile {
 public:
  void SetConfigData(const std::shared_ptr<XSuperMapTileData>& data);
  void SetConfigData(int32_t x, int32_t y, const std::shared_ptr<XSuperMapTileData>& data);
  std::shared_ptr<XSuperMapTileData> ExportMapData() { return Ensure(groundData).ExportMapData(); }
  bool CheckDefaultData(const std::shared_ptr<XSuperMapTileData>& data) {
    return Ensure(groundData).CheckDefaultData(data.get());
  }

  static void Describe(Engine::Class<XSuperMapGridGroundTile, XSuperMapBaseTile>& c);

 protected:
  std::shared_ptr<BaseGridTileData> BindData() override { return (Ensure(groundData), groundData); }

 private:
  std::shared_ptr<GridData> groundData;
};

class XSuperMapGridBackGroundTile final : public XSuperMapBaseTile {
 public:
  void SetConfigData(const std::shared_ptr<BackGroundData>& data);
  void SetConfigData(const std::shared_ptr<XSuperMapTileData>& data);
  std::shared_ptr<XSuperMapTileData> ExportMapData() { return Ensure(backGroundData).ExportMapData(); }

  static void Describe(Engine::Class<XSuperMapGridBackGroundTile, XSuperMapBaseTile>& c);

 protected:
  std::shared_ptr<BaseGridTileData> BindData() override { return (Ensure(backGroundData), backGroundData); }

 private:
  std::shared_ptr<BackGroundData> backGroundData;
};

class XSuperMapGridBGConnectTile final : public XSuperMapBaseTile {
 public:
  using XSuperMapBaseTile::SetData;
  void SetData(const std::shared_ptr<XSuperMapTileData>& tileData);
  // Always on the "Background" layer, and at no level of detail.
  std::shared_ptr<XSuperMapTileData> GenExportData();

  static void Describe(Engine::Class<XSuperMapGridBGConnectTile, XSuperMapBaseTile>& c);

 protected:
  std::shared_ptr<BaseGridTileData> BindData() override { return (Ensure(connectData), connectData); }

 private:
  std::shared_ptr<ConnectData> connectData;
};

class XSuperMapGridDecorateTile final : public XSuperMapBaseTile {
 public:
  void SetConfigData(const std::shared_ptr<XSuperMapDecorationData>& data);
  // Without covered tiles.
  std::shared_ptr<XSuperMapDecorationData> ExportMapData();
  Array<XSuperMapTilePos> GetCoverTile() const { return nullptr; }

  static void Describe(Engine::Class<XSuperMapGridDecorateTile, XSuperMapBaseTile>& c);

 protected:
  std::shared_ptr<BaseGridTileData> BindData() override { return (Ensure(decorateData), decorateData); }

 private:
  std::shared_ptr<DecorateData> decorateData;
};

class XSuperMapGridDetailTile final : public XSuperMapBaseTile {
 public:
  void SetConfigData(const std::shared_ptr<XSuperMapDetailData>& data);
  std::shared_ptr<XSuperMapDetailData> ExportMapData();

  static void Describe(Engine::Class<XSuperMapGridDetailTile, XSuperMapBaseTile>& c);

 protected:
  std::shared_ptr<BaseGridTileData> BindData() override { return (Ensure(detailData), detailData); }

 private:
  std::shared_ptr<DetailData> detailData;
};

class XSuperMapGridObjectTile final : public XSuperMapBaseTile {
 public:
  // Takes only the levels of detail, and shares the record's array.
  void SetConfigData(const std::shared_ptr<XSuperMapObjectData>& data);
  std::shared_ptr<XSuperMapObjectData> ExportMapData();
  Array<XSuperMapTilePos> GetCoverTile() { return CoverTiles(); }
  std::shared_ptr<XSuperMapResData> GetTileResData() { return LocalResData(Ensure(objectData)); }

  static void Describe(Engine::Class<XSuperMapGridObjectTile, XSuperMapBaseTile>& c);

 protected:
  std::shared_ptr<BaseGridTileData> BindData() override { return (Ensure(objectData), objectData); }

 private:
  std::shared_ptr<ObjectData> objectData;
};

// A building slot; its object stands at the slot's position.
class XSuperMapGridBuildTile final : public XSuperMapBaseTile {
 public:
  using XSuperMapBaseTile::SetData;
  void SetData(int32_t regionId, int32_t buildId, const std::shared_ptr<XSuperMapBuildData>& data);
  void SetData(int32_t regionId, int32_t buildId, const std::shared_ptr<BuildData>& data);
  void SetData(int32_t regionId, int32_t buildId, Text res, Vector2 pos, Vector2 size);
  // Takes the object's world position and rotation, and keeps the position in the record too.
  std::shared_ptr<XSuperMapBuildData> ExportData();
  void SyncPosFromData();
  void SetPos(Vector3 pos);
  // True stores the object's position; false moves the object to the stored one.
  void SyncPosToData(bool syncPos);

  static void Describe(Engine::Class<XSuperMapGridBuildTile, XSuperMapBaseTile>& c);

 protected:
  std::shared_ptr<BaseGridTileData> BindData() override { return (Ensure(buildData), buildData); }

 private:
  std::shared_ptr<BuildData> buildData;
};

// An event point of a level; its object stands at the event's position.
class XSuperMapGridEventTile final : public XSuperMapBaseTile {
 public:
  using XSuperMapBaseTile::SetData;
  // The level always comes from the argument. An exported record names its resource by its event type.
  void SetData(int32_t levelId, const std::shared_ptr<XSuperMapLevelEventData>& data);
  void SetData(int32_t levelId, const std::shared_ptr<EventData>& data);
  void SetData(int32_t levelId, int32_t eventId, int32_t eventType, Vector2 pos, Vector2 campPos, Text res);
  std::shared_ptr<XSuperMapLevelEventData> ExportData();
  void RefreshPosFromData();
  void SetPos(Vector3 pos);
  // Stores the object's position whatever syncPos says.
  void SyncPosToData(bool syncPos);

  static void Describe(Engine::Class<XSuperMapGridEventTile, XSuperMapBaseTile>& c);

 protected:
  std::shared_ptr<BaseGridTileData> BindData() override { return (Ensure(eventData), eventData); }

 private:
  std::shared_ptr<EventData> eventData;
};

class XSuperMapBlockTile final : public XSuperMapBaseTile {
 public:
  static void Describe(Engine::Class<XSuperMapBlockTile, XSuperMapBaseTile>& c);

 protected:
  std::shared_ptr<BaseGridTileData> BindData() override { return (Ensure(tileData), tileData); }

 private:
  std::shared_ptr<BlockTileData> tileData;
};

}  // namespace XFrameWork::Authoring
