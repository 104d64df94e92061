/*
 * Keeps the map-wide sizes of the map root and the editor's grid settings, and copies the sizes
 * into the exported map record. The component's grid fields and its mapData record are two
 * separate sets of values. SetMapGridData writes the fields, while the size getters and the export
 * read the record; GetMapGridData takes the type from the fields and the rest from the record.
 * SetMapData and OnValidate make the record on demand, and the const readers manage without one.
 */
#include "worldmap/authoring/XSuperMapEditorTile.h"

#include "engine/assets/Scenes.h"
#include "engine/script/Class.h"

namespace XFrameWork::Authoring {

std::shared_ptr<MapData> MapData::GetData(Text name, int32_t width, int32_t height, float tilewidth,
                                          float tileheight, int32_t aoiwidth, int32_t aoiheight) {
  auto data = std::make_shared<MapData>();
  data->SetData(std::move(name), width, height, tilewidth, tileheight, aoiwidth, aoiheight);
  return data;
}

void MapData::SetData(Text name, int32_t width, int32_t height, float tilewidth, float tileheight,
                      int32_t aoiwidth, int32_t aoiheight) {
  Name = std::move(name);
  Width = width;
  Height = height;
  TileWidth = tilewidth;
  TileHeight = tileheight;
  AoiWidth = aoiwidth;
  AoiHeight = aoiheight;
}

// Name is not written to the exported record. A record passed in is changed in place and the same
// pointer comes back.
std::shared_ptr<XFrameWork::XSuperMapData> MapData::ExportMapData(
    std::shared_ptr<XFrameWork::XSuperMapData> data) const {
  if (!data) data = std::make_shared<XFrameWork::XSuperMapData>();
  data->width = Width;
  data->height = Height;
  data->aoiWidth = AoiWidth;
  data->aoiHeight = AoiHeight;
  data->tileWidth = TileWidth;
  data->tileHeight = TileHeight;
  return data;
}

void XSuperMapEditorTile::OnValidate() {
  MapData& data = EnsureData();
  // Text can be null as well as empty, so both are tested. A name once taken stays, even when
  // another scene is active later.
  if (!data.Name || data.Name->empty()) data.Name = Engine::Scenes::Active().name;
}

MapData& XSuperMapEditorTile::EnsureData() {
  if (!mapData) mapData = std::make_shared<MapData>();
  return *mapData;
}

void XSuperMapEditorTile::SetMapData(const std::shared_ptr<MapData>& data) {
  // Null leaves the current record as it is, unlike SetMapGridData, where null resets the grid.
  if (!data) return;
  SetMapData(data->Name, data->Width, data->Height, data->TileWidth, data->TileHeight, data->AoiWidth,
             data->AoiHeight);
}

void XSuperMapEditorTile::SetMapData(Text name, int32_t width, int32_t height, float tilewidth,
                                     float tileheight, int32_t aoiwidth, int32_t aoiheight) {
  EnsureData().SetData(std::move(name), width, height, tilewidth, tileheight, aoiwidth, aoiheight);
}

void XSuperMapEditorTile::SetMapGridData(const std::shared_ptr<MapGridData>& data) {
  // Null therefore sets type, width and height to 0, not back to the component's initial 1, 128
  // and 128.
  const MapGridData grid = data ? *data : MapGridData();
  SetMapGridData(grid.GridType, grid.GridWidth, grid.GridHeight);
}

void XSuperMapEditorTile::SetMapGridData(int32_t gridType, int32_t width, int32_t height) {
  // The constructor works out the sizes: a width of 128 gives a GridSizeWidth of 1.28.
  const MapGridData grid(gridType, width, height);
  GridType = grid.GridType;
  GridWidth = grid.GridWidth;
  GridHeight = grid.GridHeight;
  GridSizeWidth = grid.GridSizeWidth;
  GridSizeHeight = grid.GridSizeHeight;
}

// Without a record (which validation always makes) it reads as an empty map record.
std::shared_ptr<MapGridData> XSuperMapEditorTile::GetMapGridData() const {
  // The record is copied, so changes to the returned grid do not reach it.
  const MapData data = mapData ? *mapData : MapData();
  auto grid = std::make_shared<MapGridData>();
  grid->GridType = GridType;
  grid->GridWidth = data.Width;
  grid->GridHeight = data.Height;
  grid->GridSizeWidth = data.TileWidth;
  grid->GridSizeHeight = data.TileHeight;
  return grid;
}

float XSuperMapEditorTile::GetGridSizeWidth() const { return mapData ? mapData->TileWidth : 0; }
float XSuperMapEditorTile::GetGeidSizeHeight() const { return mapData ? mapData->TileHeight : 0; }

std::shared_ptr<XFrameWork::XSuperMapData> XSuperMapEditorTile::ExportMapData(
    std::shared_ptr<XFrameWork::XSuperMapData> data) const {
  // Just the chosen branch is evaluated, so data has not been moved from when it is returned
  // unchanged.
  return mapData ? mapData->ExportMapData(std::move(data)) : data;
}

void MapData::Describe(Engine::Class<MapData>& c) {
  using Engine::Stored;
  c.Field<&MapData::Name>("Name", Stored);
  c.Field<&MapData::Width>("Width", Stored);
  c.Field<&MapData::Height>("Height", Stored);
  c.Field<&MapData::TileWidth>("TileWidth", Stored);
  c.Field<&MapData::TileHeight>("TileHeight", Stored);
  c.Field<&MapData::AoiWidth>("AoiWidth", Stored);
  c.Field<&MapData::AoiHeight>("AoiHeight", Stored);
}
ENGINE_CLASS(MapData);

void XSuperMapEditorTile::Describe(Engine::Class<XSuperMapEditorTile, Engine::Component>& c) {
  using Engine::Stored;
  c.Field<&XSuperMapEditorTile::GridType>("GridType", Stored);
  c.Field<&XSuperMapEditorTile::GridWidth>("GridWidth", Stored);
  c.Field<&XSuperMapEditorTile::GridHeight>("GridHeight", Stored);
  c.Field<&XSuperMapEditorTile::GridSizeWidth>("GridSizeWidth", Stored);
  c.Field<&XSuperMapEditorTile::GridSizeHeight>("GridSizeHeight", Stored);
  c.Field<&XSuperMapEditorTile::mapData>("mapData", Stored);
  // OnValidate is not virtual; this entry ties the method to the name the editor calls.
  c.Message<&XSuperMapEditorTile::OnValidate>("OnValidate");
}
ENGINE_CLASS(XSuperMapEditorTile);

}  // namespace XFrameWork::Authoring
