#pragma once

#include <memory>
#include <vector>

#include "worldmap/data/XSuperMapDefine.h"

// The records of the chunk files.
namespace XFrameWork::SuperMap {

enum class ThemeMapType { None, ThemeMap, ConnectTop, ConnectLeft, ConnectRight, ConnectBottom };

// One placed entity.
struct XSuperMapEntityData {
  static void Describe(Engine::Class<XSuperMapEntityData>& c);
  virtual ~XSuperMapEntityData() = default;

  // Unique within the map.
  int32_t Eid = 0;
  int32_t ResId = 0;
  Engine::Rect Rect;
  Vector3 Scale;
  Vector3 Position;
  Quaternion Rotation{0, 0, 0, 0};
  // Bit n shows it at level of detail n.
  int32_t Lod = 0;
  int32_t SortingOrder = 0;
};

// Keeps the whole file that the record lies in alive.
using EntityDataPtr = std::shared_ptr<const XSuperMapEntityData>;

// Its own resource is the splat map.
struct XSuperMapTerrainEntityData : XSuperMapEntityData {
  static void Describe(Engine::Class<XSuperMapTerrainEntityData, XSuperMapEntityData>& c);

  // The resources that the splat map mixes; -1 for none.
  int32_t Tex1Id = 0;
  int32_t Tex2Id = 0;
  int32_t Tex3Id = 0;
  int32_t Tex4Id = 0;
  Vector2 Tilling;
};

struct XSuperMapBlockEntityData : XSuperMapEntityData {
  static void Describe(Engine::Class<XSuperMapBlockEntityData, XSuperMapEntityData>& c);

  // The four corners of the blocked ground.
  std::vector<Vector2> pointList;
};

struct XSuperMapBaseChunkData {
  static void Describe(Engine::Class<XSuperMapBaseChunkData>& c);

  // A file whose id is not its brief's is ignored.
  int32_t ChunkId = 0;
};

struct XSuperMapChunkData : XSuperMapBaseChunkData {
  static void Describe(Engine::Class<XSuperMapChunkData, XSuperMapBaseChunkData>& c);

  std::vector<XSuperMapEntityData> EntityArray;
};

// Of Tile and BGConnect layers.
struct XSuperMapThemeChunkData : XSuperMapChunkData {
  static void Describe(Engine::Class<XSuperMapThemeChunkData, XSuperMapChunkData>& c);

  int32_t ThemeId = 0;
  ThemeMapType ThemeType = ThemeMapType::None;
};

struct XSuperMapTerrainChunkData : XSuperMapBaseChunkData {
  static void Describe(Engine::Class<XSuperMapTerrainChunkData, XSuperMapBaseChunkData>& c);

  std::vector<XSuperMapTerrainEntityData> TerrainArray;
};

struct XSuperMapBlockChunkData : XSuperMapBaseChunkData {
  static void Describe(Engine::Class<XSuperMapBlockChunkData, XSuperMapBaseChunkData>& c);

  std::vector<XSuperMapBlockEntityData> BlockArray;
};

}  // namespace XFrameWork::SuperMap
