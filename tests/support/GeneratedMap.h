#pragma once

#include "support/ScriptedLoader.h"
#include "worldmap/data/XSuperMapChunkData.h"
#include "worldmap/data/XSuperMapSummary.h"

namespace Testing {

// A square map named "M" with a layer of every type, whose chunks are made up when they are asked for.
class GeneratedMap {
 public:
  using Type = XFrameWork::SuperMap::XSuperMapDataType;
  // What any kind of chunk needs. A block's quad is its rectangle.
  using Record = XFrameWork::SuperMap::XSuperMapTerrainEntityData;

  static constexpr float kChunkSide = 40;
  static constexpr uint32_t kRenderId = 1;
  static constexpr const char* kSummaryPath = "Data/Map/M/MapSummary.bytes";

  // The ids of the resources. Each asset is named as its resource is, and is of one colour.
  enum Res {
    Grass,
    Sand,
    Shore,
    ShoreHeight,
    SplatA,
    SplatB,
    Rock,
    Snow,
    Road,
    Field,
    Flower,
    Cloud,
    Town,
    Oak,
    Pine
  };

  GeneratedMap(int chunksAcross, int decorationsPerChunk);

  // Makes the loader serve the map, its resources and the assets of GPU instancing. Changes to `summary` and
  // `records` count until the files are asked for.
  void Serve(ScriptedLoader& loader);

  // The same at every call.
  std::vector<Record> RecordsOf(Type type, int chunkId) const;
  static Record Place(int32_t eid, int32_t resId, Engine::Rect rect);
  XFrameWork::SuperMap::XSuperMapData& Layer(Type type);

  XFrameWork::SuperMap::XSuperMapSummary summary;
  // When set, it is asked in place of the generator.
  std::function<std::vector<Record>(Type type, int chunkId)> records;

 private:
  Engine::Rect RectOf(int chunkId) const;
  std::string ChunkFile(Type type, int chunkId) const;

  int mChunksAcross;
  int mDecorationsPerChunk;
};

}  // namespace Testing
