/*
 * Fills the grid items of the map from exported or editor records and turns them back into
 * exported records. Each tile class owns one record of its own kind and passes the pointer through
 * Ensure before using it, because it starts out null. Decoration, detail and object tiles add
 * covered tiles and resource data to what their record exports. Building and event tiles also tie
 * the record to the scene object: SetData moves the object to the stored position, and ExportData
 * reads the object's position back, so on export the scene wins over the record.
 */
#include "worldmap/authoring/XSuperMapGridTiles.h"

#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/script/Class.h"

namespace XFrameWork::Authoring {
namespace {

// The setters return nothing, so this log entry is the one sign a caller gets that an import was
// dropped.
template <class T>
bool IsPresent(const std::shared_ptr<T>& data) {
  if (!data) Engine::Log::Error("数据为空!");
  return data != nullptr;
}

}  // namespace

void XSuperMapGridGroundTile::SetConfigData(const std::shared_ptr<XSuperMapTileData>& data) {
  if (IsPresent(data)) Ensure(groundData).SetConfigData(*data);
}

void XSuperMapGridGroundTile::SetConfigData(int32_t x, int32_t y,
                                            const std::shared_ptr<XSuperMapTileData>& data) {
  if (IsPresent(data)) Ensure(groundData).SetConfigData(x, y, *data);
}

void XSuperMapGridBackGroundTile::SetConfigData(const std::shared_ptr<BackGroundData>& data) {
  if (data) Ensure(backGroundData).SetData(*data);
}

// Both overloads take a shared pointer, so a bare nullptr argument would be ambiguous; pass a
// typed pointer.
void XSuperMapGridBackGroundTile::SetConfigData(const std::shared_ptr<XSuperMapTileData>& data) {
  if (data) Ensure(backGroundData).SetConfigData(*data);
}

void XSuperMapGridBGConnectTile::SetData(const std::shared_ptr<XSuperMapTileData>& tileData) {
  if (tileData) Ensure(connectData).SetConfigData(*tileData);
}

std::shared_ptr<XSuperMapTileData> XSuperMapGridBGConnectTile::GenExportData() {
  auto data = Ensure(connectData).ExportMapData();
  // Layer and lods are set after the record's own export, so they replace whatever it put there.
  data->layer = "Background";
  data->lods = NewArray<uint8_t>();
  return data;
}

void XSuperMapGridDecorateTile::SetConfigData(const std::shared_ptr<XSuperMapDecorationData>& data) {
  if (IsPresent(data)) Ensure(decorateData).SetConfigData(*data);
}

std::shared_ptr<XSuperMapDecorationData> XSuperMapGridDecorateTile::ExportMapData() {
  const DecorateData& record = Ensure(decorateData);
  auto data = record.ExportMapData();
  // Covered tiles and resource data come from the tile, not from the record, and so are added
  // after its export. GetCoverTile gives null here, so a decoration exports no list of tiles.
  data->coverTiles = GetCoverTile();
  data->resData = WorldResData(record, record.ResType);
  return data;
}

void XSuperMapGridDetailTile::SetConfigData(const std::shared_ptr<XSuperMapDetailData>& data) {
  if (IsPresent(data)) Ensure(detailData).SetConfigData(*data);
}

std::shared_ptr<XSuperMapDetailData> XSuperMapGridDetailTile::ExportMapData() {
  const DetailData& record = Ensure(detailData);
  auto data = record.ExportMapData();
  // Unlike a decoration, a detail exports the tiles it covers.
  data->coverTiles = CoverTiles();
  data->resData = WorldResData(record, record.ResType);
  return data;
}

void XSuperMapGridObjectTile::SetConfigData(const std::shared_ptr<XSuperMapObjectData>& data) {
  // Nothing else of the imported record is kept. Covered tiles and resource data are worked out
  // anew by ExportMapData.
  if (data) Ensure(objectData).SetUseLod(XSuperMapCommonHelper::ValueToBool(data->useLod), data->lods);
}

std::shared_ptr<XSuperMapObjectData> XSuperMapGridObjectTile::ExportMapData() {
  auto data = Ensure(objectData).ExportMapData();
  data->coverTiles = GetCoverTile();
  // Object tiles use LocalResData, without a resource type, where decorations and details use
  // WorldResData with one. The two calls are not interchangeable.
  data->resData = GetTileResData();
  return data;
}

void XSuperMapGridBuildTile::SetData(int32_t regionId, int32_t buildId,
                                     const std::shared_ptr<XSuperMapBuildData>& data) {
  // The ids come from the arguments, not from the record. Its Rotation is not passed on either, so
  // an import places the slot without turning it.
  if (data) SetData(regionId, buildId, data->BuildRes, data->BuildPos, data->BuildSize);
}

void XSuperMapGridBuildTile::SetData(int32_t regionId, int32_t buildId,
                                     const std::shared_ptr<BuildData>& data) {
  if (data) SetData(regionId, buildId, data->BuildRes, data->BuildPos, data->BuildSize);
}

void XSuperMapGridBuildTile::SetData(int32_t regionId, int32_t buildId, Text res, Vector2 pos, Vector2 size) {
  // The record is filled first because SyncPosFromData moves the object to what the record holds;
  // the other way round it would go to the old position.
  Ensure(buildData).SetData(regionId, buildId, std::move(res), pos, size);
  SyncPosFromData();
}

std::shared_ptr<XSuperMapBuildData> XSuperMapGridBuildTile::ExportData() {
  BuildData& record = Ensure(buildData);
  auto data = record.ExportData();
  const Vector3 position = Place().Position();
  // The record was exported before its position was refreshed, so both copies are assigned here.
  // World x and z become x and y: an object at (12, 3, 7) gives BuildPos (12, 7), and the height
  // is dropped.
  data->BuildPos = record.BuildPos = {position.x, position.z};
  data->Rotation = Place().EulerAngles();
  return data;
}

void XSuperMapGridBuildTile::SyncPosFromData() {
  Place().SetPosition(Ensure(buildData).GetPos());
  AlignTileObject();
}

void XSuperMapGridBuildTile::SetPos(Vector3 pos) {
  // The height in pos is not kept; the object gets the one that GetPos supplies.
  Ensure(buildData).BuildPos = {pos.x, pos.z};
  SyncPosFromData();
}

void XSuperMapGridBuildTile::SyncPosToData(bool syncPos) {
  BuildData& record = Ensure(buildData);
  if (syncPos) {
    const Vector3 position = Place().Position();
    record.BuildPos = {position.x, position.z};
  } else {
    Place().SetPosition(record.GetPos());
  }
  // Both directions end with the alignment. When storing, the record holds the position read
  // before it.
  AlignTileObject();
}

void XSuperMapGridEventTile::SetData(int32_t levelId, const std::shared_ptr<XSuperMapLevelEventData>& data) {
  if (!data) return;
  // The resource is whatever GetEnumName gives for the event type, so changing those names changes
  // the resource of imported events.
  SetData(levelId, data->EventId, data->EventType, data->EventPos, data->CampPos,
          XSuperMapCommonHelper::GetEnumName(static_cast<XSuperMapRPGEventType>(data->EventType)));
}

void XSuperMapGridEventTile::SetData(int32_t levelId, const std::shared_ptr<EventData>& data) {
  // An editor record brings its own EventRes, so here the name is not derived from the type.
  if (data) SetData(levelId, data->EventId, data->EventType, data->EventPos, data->CampPos, data->EventRes);
}

void XSuperMapGridEventTile::SetData(int32_t levelId, int32_t eventId, int32_t eventType, Vector2 pos,
                                     Vector2 campPos, Text res) {
  Ensure(eventData).SetData(levelId, eventId, eventType, pos, campPos, std::move(res));
  RefreshPosFromData();
}

std::shared_ptr<XSuperMapLevelEventData> XSuperMapGridEventTile::ExportData() {
  EventData& record = Ensure(eventData);
  auto data = record.ExportData();
  const Vector3 position = Place().Position();
  // Only EventPos follows the object. CampPos is not touched by moving, syncing or exporting the
  // tile; in this class SetData is what sets it.
  data->EventPos = record.EventPos = {position.x, position.z};
  return data;
}

void XSuperMapGridEventTile::RefreshPosFromData() {
  Place().SetPosition(Ensure(eventData).GetPos());
  AlignTileObject();
}

void XSuperMapGridEventTile::SetPos(Vector3 pos) {
  Ensure(eventData).EventPos = {pos.x, pos.z};
  RefreshPosFromData();
}

// To move the object to the stored position instead, call RefreshPosFromData; passing false does
// not do that, as it does for a building tile.
void XSuperMapGridEventTile::SyncPosToData(bool) {
  const Vector3 position = Place().Position();
  Ensure(eventData).EventPos = {position.x, position.z};
  AlignTileObject();
}

// As in the other tile classes below, the tile's own record is the one field described here.
void XSuperMapGridGroundTile::Describe(Engine::Class<XSuperMapGridGroundTile, XSuperMapBaseTile>& c) {
  c.Field<&XSuperMapGridGroundTile::groundData>("groundData", Engine::Stored);
}
ENGINE_CLASS(XSuperMapGridGroundTile);

void XSuperMapGridBackGroundTile::Describe(Engine::Class<XSuperMapGridBackGroundTile, XSuperMapBaseTile>& c) {
  c.Field<&XSuperMapGridBackGroundTile::backGroundData>("backGroundData", Engine::Stored);
}
ENGINE_CLASS(XSuperMapGridBackGroundTile);

void XSuperMapGridBGConnectTile::Describe(Engine::Class<XSuperMapGridBGConnectTile, XSuperMapBaseTile>& c) {
  c.Field<&XSuperMapGridBGConnectTile::connectData>("connectData", Engine::Stored);
}
ENGINE_CLASS(XSuperMapGridBGConnectTile);

void XSuperMapGridDecorateTile::Describe(Engine::Class<XSuperMapGridDecorateTile, XSuperMapBaseTile>& c) {
  c.Field<&XSuperMapGridDecorateTile::decorateData>("decorateData", Engine::Stored);
}
ENGINE_CLASS(XSuperMapGridDecorateTile);

void XSuperMapGridDetailTile::Describe(Engine::Class<XSuperMapGridDetailTile, XSuperMapBaseTile>& c) {
  c.Field<&XSuperMapGridDetailTile::detailData>("detailData", Engine::Stored);
}
ENGINE_CLASS(XSuperMapGridDetailTile);

void XSuperMapGridObjectTile::Describe(Engine::Class<XSuperMapGridObjectTile, XSuperMapBaseTile>& c) {
  c.Field<&XSuperMapGridObjectTile::objectData>("objectData", Engine::Stored);
}
ENGINE_CLASS(XSuperMapGridObjectTile);

void XSuperMapGridBuildTile::Describe(Engine::Class<XSuperMapGridBuildTile, XSuperMapBaseTile>& c) {
  c.Field<&XSuperMapGridBuildTile::buildData>("buildData", Engine::Stored);
}
ENGINE_CLASS(XSuperMapGridBuildTile);

void XSuperMapGridEventTile::Describe(Engine::Class<XSuperMapGridEventTile, XSuperMapBaseTile>& c) {
  c.Field<&XSuperMapGridEventTile::eventData>("eventData", Engine::Stored);
}
ENGINE_CLASS(XSuperMapGridEventTile);

// This tile has no import or export of its own; it just binds and describes its record.
void XSuperMapBlockTile::Describe(Engine::Class<XSuperMapBlockTile, XSuperMapBaseTile>& c) {
  c.Field<&XSuperMapBlockTile::tileData>("tileData", Engine::Stored);
}
ENGINE_CLASS(XSuperMapBlockTile);

}  // namespace XFrameWork::Authoring
