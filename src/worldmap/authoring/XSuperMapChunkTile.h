#pragma once

#include "engine/scene/Component.h"
#include "worldmap/authoring/XSuperMapCommonHelper.h"

namespace XFrameWork::Authoring {

// A chunk of the authored map: a block of tiles.
struct ChunkData {
  static void Describe(Engine::Class<ChunkData>& c);
  static std::shared_ptr<ChunkData> GetData(int32_t chunkId, int32_t startx, int32_t startz, int32_t width,
                                            int32_t height, Text custom);
  void SetData(int32_t chunkId, int32_t startx, int32_t startz, int32_t width, int32_t height, Text custom);
  std::shared_ptr<ChunkData> Clone() const { return std::make_shared<ChunkData>(*this); }

  std::shared_ptr<XFrameWork::XSuperMapChunkData> ExportMapData() const;
  std::shared_ptr<XSuperMapChunkInfoData> ExportMapInfoData() const;
  // Both ends included.
  bool CheckInChunk(float x, float z) const;
  // The middle tile, each half cut toward zero.
  Vector3 GetMiddlePos() const;

  int32_t ChunkId = 0;
  // The first tile column and row.
  int32_t StartX = 0;
  int32_t StartZ = 0;
  // In tiles.
  int32_t Width = 0;
  int32_t Height = 0;
  Text Custom;

 private:
  TilePosPtr EndPos() const;
};

// On a chunk object, named "Chunk_" and the chunk's id.
class XSuperMapChunkTile final : public Engine::Component {
 public:
  void OnValidate() { EnsureData(); }

  void SetChunkData(int32_t chunkId, const std::shared_ptr<ChunkData>& data);
  void SetChunkData(int32_t chunkId, int32_t x, int32_t z, int32_t width, int32_t height, Text custom);
  std::shared_ptr<ChunkData> GetChunkData() { return EnsureData().Clone(); }
  void SetCustom(Text custom) { EnsureData().Custom = std::move(custom); }
  Text GetCustom() const { return mapData ? mapData->Custom : Text(""); }
  // Null, false or (0, 0, 0) without a record.
  std::shared_ptr<XFrameWork::XSuperMapChunkData> ExportMapData() const;
  std::shared_ptr<XSuperMapChunkInfoData> ExportMapInfoData() const;
  bool CheckInChunk(float x, float z) const { return mapData && mapData->CheckInChunk(x, z); }
  Vector3 GetMiddlePos() const { return mapData ? mapData->GetMiddlePos() : Vector3(); }

  static void Describe(Engine::Class<XSuperMapChunkTile, Engine::Component>& c);

  std::shared_ptr<ChunkData> mapData;

 private:
  ChunkData& EnsureData();
};

}  // namespace XFrameWork::Authoring
