#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/reflect/ClassInfo.h"

namespace XFrameWork {
struct XSuperMapTilePos;
}  // namespace XFrameWork

namespace XFrameWork::Authoring {

// A text that may be missing: null and "" are told apart, as the editor's stored scenes do.
using Text = std::optional<std::string>;
// Arrays are references that may be null; the same array can be held by a component and a record.
template <class T>
using Array = std::shared_ptr<std::vector<T>>;
using ByteArray = Array<uint8_t>;

template <class T>
Array<T> NewArray(std::vector<T> values = {}) {
  return std::make_shared<std::vector<T>>(std::move(values));
}

using TilePosPtr = std::shared_ptr<XSuperMapTilePos>;

}  // namespace XFrameWork::Authoring

// The records that the map authoring components export and import: the interchange form between the
// editor's tools and the components. The game never reads them; its own map files are the records of
// worldmap/data, some of which share a name with these.
namespace XFrameWork {

// A tile of the authoring grid: x along the scene's x axis, y along its z axis.
struct XSuperMapTilePos {
  static void Describe(Engine::Class<XSuperMapTilePos>& c);
  XSuperMapTilePos() = default;
  XSuperMapTilePos(int32_t x, int32_t y) : x(x), y(y) {}
  bool operator==(const XSuperMapTilePos&) const = default;

  int32_t x = 0;
  int32_t y = 0;
};

// The resource and placement of one decoration, detail or object. Placements are rounded to 3 places.
struct XSuperMapResData {
  static void Describe(Engine::Class<XSuperMapResData>& c);

  Authoring::Text res;
  int32_t resType = 0;
  float x = 0, y = 0, z = 0;
  float scaleX = 1, scaleY = 1, scaleZ = 1;
  float eulerX = 0, eulerY = 0, eulerZ = 0;
  // A render-layer name.
  Authoring::Text layer = "Ground";
  int32_t order = 0;
  int32_t batch = 0;
};

// One grid tile of a layer, or a layer's default tile, which has no position.
struct XSuperMapTileData {
  static void Describe(Engine::Class<XSuperMapTileData>& c);

  std::shared_ptr<XSuperMapTilePos> pos;
  Authoring::Text res;
  // 1: the tile shows only at the levels of detail in `lods`.
  uint8_t useLod = 0;
  Authoring::ByteArray lods = Authoring::NewArray<uint8_t>({0, 1, 2});
  Authoring::Text layer = "Ground";
  int32_t order = 0;
  int32_t block = 0;
  int32_t batch = 0;
  int32_t clear = 0;
  Authoring::Text data = "";
};

// A background tile in a shape of its own, which only import reads.
struct XSuperMapBackGroundData {
  static void Describe(Engine::Class<XSuperMapBackGroundData>& c);

  std::shared_ptr<XSuperMapTilePos> pos;
  Authoring::Text res;
  uint8_t useLod = 0;
  Authoring::ByteArray lods = Authoring::NewArray<uint8_t>({0, 1, 2});
  Authoring::Text layer = "Ground";
  int32_t order = 0;
  int32_t batch = 0;
  int32_t clear = 0;
};

struct XSuperMapObjectData {
  static void Describe(Engine::Class<XSuperMapObjectData>& c);

  Authoring::Text name = "";
  // The tiles of the low and of the high corner of the object's bounds.
  Authoring::Array<XSuperMapTilePos> coverTiles;
  std::shared_ptr<XSuperMapResData> resData;
  uint8_t useLod = 1;
  Authoring::ByteArray lods = Authoring::NewArray<uint8_t>({0, 1});
  int32_t type = 0;
  int32_t clear = 0;
  float depth = 0;
  Authoring::Text data = "";
};

struct XSuperMapDecorationData {
  static void Describe(Engine::Class<XSuperMapDecorationData>& c);

  Authoring::Text name = "";
  // Decorations leave it null; details export their covered tiles.
  Authoring::Array<XSuperMapTilePos> coverTiles;
  int32_t follow = 1;
  std::shared_ptr<XSuperMapResData> resData;
  uint8_t useLod = 1;
  Authoring::ByteArray lods = Authoring::NewArray<uint8_t>({0, 1});
  int32_t clear = 0;
  float depth = 0;
};

struct XSuperMapDetailData : XSuperMapDecorationData {
  static void Describe(Engine::Class<XSuperMapDetailData, XSuperMapDecorationData>& c);
};

// A walk-blocking quad.
struct XSuperMapBlockTileData {
  static void Describe(Engine::Class<XSuperMapBlockTileData>& c);

  int32_t id = 0;
  Authoring::Array<Engine::Vector3> quadPoint;
};

// One layer of one chunk. The arrays are assembled by the export tooling.
struct XSuperMapLayerData {
  static void Describe(Engine::Class<XSuperMapLayerData>& c);

  // A layer-kind name.
  Authoring::Text name = "";
  // A render-layer name.
  Authoring::Text layer = "Ground";
  int32_t order = 0;
  // The layer kind as its number.
  int32_t type = 0;
  int32_t useDefaultTile = 1;
  // Set only when useDefaultTile is 1.
  std::shared_ptr<XSuperMapTileData> defaultTile;
  Authoring::Array<XSuperMapTileData> tiles;
  Authoring::Array<XSuperMapTileData> backGrounds;
  Authoring::Array<XSuperMapTileData> connectGrounds;
  Authoring::Array<XSuperMapDetailData> details;
  Authoring::Array<XSuperMapDecorationData> decorations;
  Authoring::Array<XSuperMapObjectData> objects;
  Authoring::Array<XSuperMapBlockTileData> blocks;
  Authoring::Text data = "";
};

// One chunk with its layers.
struct XSuperMapChunkData {
  static void Describe(Engine::Class<XSuperMapChunkData>& c);

  Authoring::Text name = "";
  Authoring::Text file = "";
  std::shared_ptr<XSuperMapTilePos> initPos;
  std::shared_ptr<XSuperMapTilePos> startPos;
  // Its highest tile, both ends counted.
  std::shared_ptr<XSuperMapTilePos> endPos;
  Authoring::Array<XSuperMapLayerData> layers;
  Authoring::Text data = "";
};

// A chunk's entry in the map record.
struct XSuperMapChunkInfoData {
  static void Describe(Engine::Class<XSuperMapChunkInfoData>& c);

  Authoring::Text name = "";
  Authoring::Text file = "";
  std::shared_ptr<XSuperMapTilePos> startPos;
  std::shared_ptr<XSuperMapTilePos> endPos;
  Authoring::Text data = "";
};

struct XSuperMapData {
  static void Describe(Engine::Class<XSuperMapData>& c);

  Authoring::Text name = "";
  Authoring::Text file = "";
  // In tiles.
  int32_t width = -1;
  int32_t height = -1;
  int32_t aoiWidth = 3;
  int32_t aoiHeight = 5;
  // In scene units.
  float tileWidth = 1;
  float tileHeight = 1;
  std::shared_ptr<XSuperMapTilePos> initPos;
  Authoring::Array<XSuperMapChunkInfoData> chunks;
  Authoring::Text data = "";
};

}  // namespace XFrameWork

namespace XFrameWork::Authoring {

using Engine::Vector2;
using Engine::Vector3;

// A building slot of a region.
struct XSuperMapBuildData {
  static void Describe(Engine::Class<XSuperMapBuildData>& c);

  int32_t TileId = 0;
  int32_t BuildId = 0;
  Text BuildRes;
  // Scene (x, z).
  Vector2 BuildPos;
  Vector2 BuildSize;
  // Euler angles in degrees.
  Vector3 Rotation;
};

// An event point of a level.
struct XSuperMapLevelEventData {
  static void Describe(Engine::Class<XSuperMapLevelEventData>& c);

  int32_t LevelId = 0;
  int32_t EventId = 0;
  // An XSuperMapRPGEventType.
  int32_t EventType = 0;
  Vector2 EventPos;
  Vector2 CampPos;
};

struct XSuperMapLevelData {
  static void Describe(Engine::Class<XSuperMapLevelData>& c);

  int32_t Layer = 0;
  int32_t LevelId = 0;
  Vector2 LevelPos;
  Vector2 LevelSize;
  Vector2 CampPos;
  // The four corners, counter-clockwise from the lowest.
  Array<Vector2> RegionPosList;
  Array<XSuperMapLevelEventData> EventList;
};

struct XSuperMapRegionData {
  static void Describe(Engine::Class<XSuperMapRegionData>& c);

  int32_t Layer = 0;
  int32_t RegionId = 0;
  int32_t RegionLevel = 0;
  float GridSize = 0;
  Vector2 RegionPos;
  Vector2 RegionSize;
  Vector2 BuildSize;
  Array<Vector2> RegionPosList;
  Array<XSuperMapBuildData> buildList;
};

}  // namespace XFrameWork::Authoring
