/*
 * Keeps a chunk as a start tile and a size, and turns that into inclusive tile bounds for export,
 * hit tests and the middle position. The component creates its record when a setter, GetChunkData
 * or validation first needs one; its const queries never do and answer neutrally instead.
 */
#include "worldmap/authoring/XSuperMapChunkTile.h"

#include "engine/script/Class.h"

namespace XFrameWork::Authoring {

std::shared_ptr<ChunkData> ChunkData::GetData(int32_t chunkId, int32_t startx, int32_t startz, int32_t width,
                                              int32_t height, Text custom) {
  auto data = std::make_shared<ChunkData>();
  data->SetData(chunkId, startx, startz, width, height, std::move(custom));
  return data;
}

void ChunkData::SetData(int32_t chunkId, int32_t startx, int32_t startz, int32_t width, int32_t height,
                        Text custom) {
  ChunkId = chunkId;
  StartX = startx;
  StartZ = startz;
  Width = width;
  Height = height;
  Custom = std::move(custom);
}

// Worked out in 64 bits: a record typed by hand may hold any numbers.
TilePosPtr ChunkData::EndPos() const {
  // The end tile is the last one inside: start 10 and width 5 give 14. A width of 0 gives 9, an
  // end before the start.
  return XSuperMapCommonHelper::GetTilePosData(static_cast<int32_t>(int64_t{StartX} + Width - 1),
                                               static_cast<int32_t>(int64_t{StartZ} + Height - 1));
}

std::shared_ptr<XFrameWork::XSuperMapChunkData> ChunkData::ExportMapData() const {
  auto data = std::make_shared<XFrameWork::XSuperMapChunkData>();
  data->name = XSuperMapCommonHelper::GetChunkName(ChunkId);
  data->initPos = XSuperMapCommonHelper::GetTilePosData(StartX, StartZ);
  data->startPos = XSuperMapCommonHelper::GetTilePosData(StartX, StartZ);
  data->endPos = EndPos();
  data->data = Custom;
  return data;
}

std::shared_ptr<XSuperMapChunkInfoData> ChunkData::ExportMapInfoData() const {
  // The shorter export: same bounds and custom text, but no name and no initial position.
  auto data = std::make_shared<XSuperMapChunkInfoData>();
  data->startPos = XSuperMapCommonHelper::GetTilePosData(StartX, StartZ);
  data->endPos = EndPos();
  data->data = Custom;
  return data;
}

bool ChunkData::CheckInChunk(float x, float z) const {
  // In double the sum cannot overflow. The limit is the last tile's coordinate, so with start 10
  // and width 5, x = 14 is inside and 14.5 is not.
  const double endX = static_cast<double>(StartX) + Width - 1,
               endZ = static_cast<double>(StartZ) + Height - 1;
  return StartX <= x && x <= endX && StartZ <= z && z <= endZ;
}

Vector3 ChunkData::GetMiddlePos() const {
  const auto middle = [](int32_t start, int32_t size) {
    // Start 10 and size 5 give 24 / 2 = 12; start -4 and size 4 give -5 / 2 = -2. Doubling the
    // start in 32 bits could overflow.
    return static_cast<float>((2 * int64_t{start} + size - 1) / 2);
  };
  return {middle(StartX, Width), 0, middle(StartZ, Height)};
}

ChunkData& XSuperMapChunkTile::EnsureData() {
  if (!mapData) mapData = std::make_shared<ChunkData>();
  return *mapData;
}

void XSuperMapChunkTile::SetChunkData(int32_t chunkId, const std::shared_ptr<ChunkData>& data) {
  // Null leaves an existing record unchanged and creates none.
  if (!data) return;
  // The id comes from the argument, not from `data`, so one chunk's values can be given to
  // another.
  SetChunkData(chunkId, data->StartX, data->StartZ, data->Width, data->Height, data->Custom);
}

void XSuperMapChunkTile::SetChunkData(int32_t chunkId, int32_t x, int32_t z, int32_t width, int32_t height,
                                      Text custom) {
  // Refills the existing record rather than replacing it, so whoever holds `mapData` sees the new
  // values.
  EnsureData().SetData(chunkId, x, z, width, height, std::move(custom));
}

std::shared_ptr<XFrameWork::XSuperMapChunkData> XSuperMapChunkTile::ExportMapData() const {
  return mapData ? mapData->ExportMapData() : nullptr;
}

std::shared_ptr<XSuperMapChunkInfoData> XSuperMapChunkTile::ExportMapInfoData() const {
  return mapData ? mapData->ExportMapInfoData() : nullptr;
}

void ChunkData::Describe(Engine::Class<ChunkData>& c) {
  using Engine::Stored;
  c.Field<&ChunkData::ChunkId>("ChunkId", Stored);
  c.Field<&ChunkData::StartX>("StartX", Stored);
  c.Field<&ChunkData::StartZ>("StartZ", Stored);
  c.Field<&ChunkData::Width>("Width", Stored);
  c.Field<&ChunkData::Height>("Height", Stored);
  c.Field<&ChunkData::Custom>("Custom", Stored);
}
ENGINE_CLASS(ChunkData);

void XSuperMapChunkTile::Describe(Engine::Class<XSuperMapChunkTile, Engine::Component>& c) {
  c.Field<&XSuperMapChunkTile::mapData>("mapData", Engine::Stored);
  // Validation goes through EnsureData, so it gives the component a record even when no setter has
  // run.
  c.Message<&XSuperMapChunkTile::OnValidate>("OnValidate");
}
ENGINE_CLASS(XSuperMapChunkTile);

}  // namespace XFrameWork::Authoring
