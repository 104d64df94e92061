/*
 * Describes the authoring records to the engine's reflection, one Describe for each record type,
 * each followed by its class registration. The first group nests: a map record lists chunk
 * entries, a chunk record holds layers, and a layer holds arrays of tiles, details, decorations,
 * objects and blocks. The second group covers regions with their buildings and levels with their
 * events. Nothing here computes or checks values; defaults and null states come from the member
 * initialisers in the header.
 */
#include "worldmap/authoring/XSuperMapData.h"

#include "engine/script/Class.h"

// The stored form keeps these names and this order of the fields.
namespace XFrameWork {

using Engine::Stored;

// Each field pairs a member pointer with a separate string. Renaming a member breaks the build
// here, but the string does not follow by itself, and it is the string that stored data depends
// on.
void XSuperMapTilePos::Describe(Engine::Class<XSuperMapTilePos>& c) {
  c.Field<&XSuperMapTilePos::x>("x", Stored);
  c.Field<&XSuperMapTilePos::y>("y", Stored);
}
ENGINE_CLASS(XSuperMapTilePos);

// The placement is flattened into nine separate floats. Scales start at 1 while positions and
// angles start at 0, so a fresh record is an unturned, unscaled placement at the origin.
void XSuperMapResData::Describe(Engine::Class<XSuperMapResData>& c) {
  c.Field<&XSuperMapResData::res>("res", Stored);
  c.Field<&XSuperMapResData::resType>("resType", Stored);
  c.Field<&XSuperMapResData::x>("x", Stored);
  c.Field<&XSuperMapResData::y>("y", Stored);
  c.Field<&XSuperMapResData::z>("z", Stored);
  c.Field<&XSuperMapResData::scaleX>("scaleX", Stored);
  c.Field<&XSuperMapResData::scaleY>("scaleY", Stored);
  c.Field<&XSuperMapResData::scaleZ>("scaleZ", Stored);
  c.Field<&XSuperMapResData::eulerX>("eulerX", Stored);
  c.Field<&XSuperMapResData::eulerY>("eulerY", Stored);
  c.Field<&XSuperMapResData::eulerZ>("eulerZ", Stored);
  // Held as text, not as a number, so renaming a member of XSuperMapRenderLayerType affects
  // existing records. GetEnumByName can turn the text back; it logs an unknown name and yields
  // None.
  c.Field<&XSuperMapResData::layer>("layer", Stored);
  c.Field<&XSuperMapResData::order>("order", Stored);
  c.Field<&XSuperMapResData::batch>("batch", Stored);
}
ENGINE_CLASS(XSuperMapResData);

void XSuperMapTileData::Describe(Engine::Class<XSuperMapTileData>& c) {
  // A null pos is legitimate here, because a layer's default tile has none; readers must test it
  // before use.
  c.Field<&XSuperMapTileData::pos>("pos", Stored);
  c.Field<&XSuperMapTileData::res>("res", Stored);
  // The flag and the list are independent: lods starts as {0, 1, 2} even though useLod starts at
  // 0. ValueToBool accepts exactly 1 as true, so any other number reads as off.
  c.Field<&XSuperMapTileData::useLod>("useLod", Stored);
  // Holds level indexes, not one flag per level, in the form GetLods builds: levels 0 and 2 are
  // stored as {0, 2}.
  c.Field<&XSuperMapTileData::lods>("lods", Stored);
  c.Field<&XSuperMapTileData::layer>("layer", Stored);
  c.Field<&XSuperMapTileData::order>("order", Stored);
  c.Field<&XSuperMapTileData::block>("block", Stored);
  c.Field<&XSuperMapTileData::batch>("batch", Stored);
  c.Field<&XSuperMapTileData::clear>("clear", Stored);
  c.Field<&XSuperMapTileData::data>("data", Stored);
}
ENGINE_CLASS(XSuperMapTileData);

// The fields of XSuperMapTileData without block and data. A field added to one of the two is not
// picked up by the other.
void XSuperMapBackGroundData::Describe(Engine::Class<XSuperMapBackGroundData>& c) {
  c.Field<&XSuperMapBackGroundData::pos>("pos", Stored);
  c.Field<&XSuperMapBackGroundData::res>("res", Stored);
  c.Field<&XSuperMapBackGroundData::useLod>("useLod", Stored);
  c.Field<&XSuperMapBackGroundData::lods>("lods", Stored);
  c.Field<&XSuperMapBackGroundData::layer>("layer", Stored);
  c.Field<&XSuperMapBackGroundData::order>("order", Stored);
  c.Field<&XSuperMapBackGroundData::batch>("batch", Stored);
  c.Field<&XSuperMapBackGroundData::clear>("clear", Stored);
}
ENGINE_CLASS(XSuperMapBackGroundData);

void XSuperMapObjectData::Describe(Engine::Class<XSuperMapObjectData>& c) {
  c.Field<&XSuperMapObjectData::name>("name", Stored);
  // Two corner tiles, not a full list: an object spanning (2, 3) to (4, 5) stores 2 entries
  // although it covers 9 tiles.
  c.Field<&XSuperMapObjectData::coverTiles>("coverTiles", Stored);
  // Null until it is set. Resource, render layer and order are reached through it, unlike in a
  // tile, which holds them directly.
  c.Field<&XSuperMapObjectData::resData>("resData", Stored);
  // Objects start with useLod 1 and levels {0, 1}, whereas tiles start with 0 and {0, 1, 2}.
  c.Field<&XSuperMapObjectData::useLod>("useLod", Stored);
  c.Field<&XSuperMapObjectData::lods>("lods", Stored);
  c.Field<&XSuperMapObjectData::type>("type", Stored);
  c.Field<&XSuperMapObjectData::clear>("clear", Stored);
  c.Field<&XSuperMapObjectData::depth>("depth", Stored);
  c.Field<&XSuperMapObjectData::data>("data", Stored);
}
ENGINE_CLASS(XSuperMapObjectData);

// Close to the object record, but with follow in place of type and data. These fields also serve
// XSuperMapDetailData, so a change here reaches details too.
void XSuperMapDecorationData::Describe(Engine::Class<XSuperMapDecorationData>& c) {
  c.Field<&XSuperMapDecorationData::name>("name", Stored);
  c.Field<&XSuperMapDecorationData::coverTiles>("coverTiles", Stored);
  c.Field<&XSuperMapDecorationData::follow>("follow", Stored);
  c.Field<&XSuperMapDecorationData::resData>("resData", Stored);
  c.Field<&XSuperMapDecorationData::useLod>("useLod", Stored);
  c.Field<&XSuperMapDecorationData::lods>("lods", Stored);
  c.Field<&XSuperMapDecorationData::clear>("clear", Stored);
  c.Field<&XSuperMapDecorationData::depth>("depth", Stored);
}
ENGINE_CLASS(XSuperMapDecorationData);

// The body is empty because a detail adds no fields of its own; naming XSuperMapDecorationData as
// the base in the Class type ties it to the fields described above. A member added to the detail
// struct itself would need its own entry here.
void XSuperMapDetailData::Describe(Engine::Class<XSuperMapDetailData, XSuperMapDecorationData>&) {}
ENGINE_CLASS(XSuperMapDetailData);

void XSuperMapBlockTileData::Describe(Engine::Class<XSuperMapBlockTileData>& c) {
  c.Field<&XSuperMapBlockTileData::id>("id", Stored);
  // Null until it is set. The list form of IsPointInParallelogram takes such corners and throws
  // when there are fewer than four.
  c.Field<&XSuperMapBlockTileData::quadPoint>("quadPoint", Stored);
}
ENGINE_CLASS(XSuperMapBlockTileData);

void XSuperMapLayerData::Describe(Engine::Class<XSuperMapLayerData>& c) {
  // The layer kind is kept twice, here as a name and in type as a number, so code that changes one
  // has to change the other.
  c.Field<&XSuperMapLayerData::name>("name", Stored);
  c.Field<&XSuperMapLayerData::layer>("layer", Stored);
  c.Field<&XSuperMapLayerData::order>("order", Stored);
  c.Field<&XSuperMapLayerData::type>("type", Stored);
  // Starts at 1 while defaultTile starts null, so a fresh layer needs either a default tile or
  // this set to another value before the two agree.
  c.Field<&XSuperMapLayerData::useDefaultTile>("useDefaultTile", Stored);
  c.Field<&XSuperMapLayerData::defaultTile>("defaultTile", Stored);
  c.Field<&XSuperMapLayerData::tiles>("tiles", Stored);
  // Its elements are XSuperMapTileData, as in tiles and connectGrounds, not
  // XSuperMapBackGroundData. All the arrays of a layer start null, which is distinct from empty.
  c.Field<&XSuperMapLayerData::backGrounds>("backGrounds", Stored);
  c.Field<&XSuperMapLayerData::connectGrounds>("connectGrounds", Stored);
  c.Field<&XSuperMapLayerData::details>("details", Stored);
  c.Field<&XSuperMapLayerData::decorations>("decorations", Stored);
  c.Field<&XSuperMapLayerData::objects>("objects", Stored);
  c.Field<&XSuperMapLayerData::blocks>("blocks", Stored);
  c.Field<&XSuperMapLayerData::data>("data", Stored);
}
ENGINE_CLASS(XSuperMapLayerData);

void XSuperMapChunkData::Describe(Engine::Class<XSuperMapChunkData>& c) {
  c.Field<&XSuperMapChunkData::name>("name", Stored);
  c.Field<&XSuperMapChunkData::file>("file", Stored);
  c.Field<&XSuperMapChunkData::initPos>("initPos", Stored);
  // GetChunkSize needs both this and endPos and throws if either is null. As the end tile is
  // counted, a 10 by 10 chunk starting at (0, 0) ends at (9, 9).
  c.Field<&XSuperMapChunkData::startPos>("startPos", Stored);
  c.Field<&XSuperMapChunkData::endPos>("endPos", Stored);
  c.Field<&XSuperMapChunkData::layers>("layers", Stored);
  c.Field<&XSuperMapChunkData::data>("data", Stored);
}
ENGINE_CLASS(XSuperMapChunkData);

// Repeats the chunk record without initPos and layers, so a map can list its chunks without
// carrying their contents.
void XSuperMapChunkInfoData::Describe(Engine::Class<XSuperMapChunkInfoData>& c) {
  c.Field<&XSuperMapChunkInfoData::name>("name", Stored);
  c.Field<&XSuperMapChunkInfoData::file>("file", Stored);
  c.Field<&XSuperMapChunkInfoData::startPos>("startPos", Stored);
  c.Field<&XSuperMapChunkInfoData::endPos>("endPos", Stored);
  c.Field<&XSuperMapChunkInfoData::data>("data", Stored);
}
ENGINE_CLASS(XSuperMapChunkInfoData);

void XSuperMapData::Describe(Engine::Class<XSuperMapData>& c) {
  c.Field<&XSuperMapData::name>("name", Stored);
  c.Field<&XSuperMapData::file>("file", Stored);
  // Width and height start at -1, which marks them as not yet set; the tile sizes start at 1.
  c.Field<&XSuperMapData::width>("width", Stored);
  c.Field<&XSuperMapData::height>("height", Stored);
  c.Field<&XSuperMapData::aoiWidth>("aoiWidth", Stored);
  c.Field<&XSuperMapData::aoiHeight>("aoiHeight", Stored);
  c.Field<&XSuperMapData::tileWidth>("tileWidth", Stored);
  c.Field<&XSuperMapData::tileHeight>("tileHeight", Stored);
  c.Field<&XSuperMapData::initPos>("initPos", Stored);
  // Holds the short XSuperMapChunkInfoData entries, not full chunk records.
  c.Field<&XSuperMapData::chunks>("chunks", Stored);
  c.Field<&XSuperMapData::data>("data", Stored);
}
ENGINE_CLASS(XSuperMapData);
}  // namespace XFrameWork

namespace XFrameWork::Authoring {

using Engine::Stored;

void XSuperMapBuildData::Describe(Engine::Class<XSuperMapBuildData>& c) {
  c.Field<&XSuperMapBuildData::TileId>("TileId", Stored);
  c.Field<&XSuperMapBuildData::BuildId>("BuildId", Stored);
  c.Field<&XSuperMapBuildData::BuildRes>("BuildRes", Stored);
  // A Vector2 stored whole: its y component carries the scene's z.
  c.Field<&XSuperMapBuildData::BuildPos>("BuildPos", Stored);
  c.Field<&XSuperMapBuildData::BuildSize>("BuildSize", Stored);
  c.Field<&XSuperMapBuildData::Rotation>("Rotation", Stored);
}
ENGINE_CLASS(XSuperMapBuildData);

void XSuperMapLevelEventData::Describe(Engine::Class<XSuperMapLevelEventData>& c) {
  // Repeats the id of the level that holds the event in its EventList, so both must change
  // together.
  c.Field<&XSuperMapLevelEventData::LevelId>("LevelId", Stored);
  c.Field<&XSuperMapLevelEventData::EventId>("EventId", Stored);
  // Stored as a number, 4 being Box. Inserting a member in the middle of XSuperMapRPGEventType
  // would shift the meaning of existing records.
  c.Field<&XSuperMapLevelEventData::EventType>("EventType", Stored);
  c.Field<&XSuperMapLevelEventData::EventPos>("EventPos", Stored);
  c.Field<&XSuperMapLevelEventData::CampPos>("CampPos", Stored);
}
ENGINE_CLASS(XSuperMapLevelEventData);

void XSuperMapLevelData::Describe(Engine::Class<XSuperMapLevelData>& c) {
  c.Field<&XSuperMapLevelData::Layer>("Layer", Stored);
  c.Field<&XSuperMapLevelData::LevelId>("LevelId", Stored);
  c.Field<&XSuperMapLevelData::LevelPos>("LevelPos", Stored);
  c.Field<&XSuperMapLevelData::LevelSize>("LevelSize", Stored);
  c.Field<&XSuperMapLevelData::CampPos>("CampPos", Stored);
  // For a rectangle from (0, 0) to (4, 2) the order is (0, 0), (4, 0), (4, 2), (0, 2). This list
  // and EventList both start null.
  c.Field<&XSuperMapLevelData::RegionPosList>("RegionPosList", Stored);
  c.Field<&XSuperMapLevelData::EventList>("EventList", Stored);
}
ENGINE_CLASS(XSuperMapLevelData);

void XSuperMapRegionData::Describe(Engine::Class<XSuperMapRegionData>& c) {
  c.Field<&XSuperMapRegionData::Layer>("Layer", Stored);
  c.Field<&XSuperMapRegionData::RegionId>("RegionId", Stored);
  c.Field<&XSuperMapRegionData::RegionLevel>("RegionLevel", Stored);
  // Starts at 0, so it has to be set before anything divides by it.
  c.Field<&XSuperMapRegionData::GridSize>("GridSize", Stored);
  c.Field<&XSuperMapRegionData::RegionPos>("RegionPos", Stored);
  c.Field<&XSuperMapRegionData::RegionSize>("RegionSize", Stored);
  c.Field<&XSuperMapRegionData::BuildSize>("BuildSize", Stored);
  c.Field<&XSuperMapRegionData::RegionPosList>("RegionPosList", Stored);
  // Begins with a small letter, unlike the other names of this record; the case is part of the
  // stored name.
  c.Field<&XSuperMapRegionData::buildList>("buildList", Stored);
}
ENGINE_CLASS(XSuperMapRegionData);
}  // namespace XFrameWork::Authoring
