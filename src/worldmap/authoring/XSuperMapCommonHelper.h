#pragma once

#include <algorithm>
#include <span>

#include "engine/base/Enum.h"
#include "engine/reflect/Handle.h"
#include "worldmap/authoring/XSuperMapData.h"

namespace Engine {
class SceneObject;
}  // namespace Engine

// The map authoring side: components that the map editor's tools place on the objects of an authored map, and
// the records they keep. Nothing of the game's run time uses them, and scripts do not see them.
namespace XFrameWork::Authoring {

using Engine::Handle;
using Engine::Quaternion;
using Engine::Vector2Int;

// The render layers of authored map items. The names are also the engine's sorting-layer names.
enum class XSuperMapRenderLayerType {
  None = 0,
  Background,
  Ground,
  EffectDown,
  Object,
  Effect,
  ObjectTop,
  EffectTop,
  ForeGround,
  UIFight
};
// Kinds of level events. An event tile filled from a record takes its kind's name as resource.
enum class XSuperMapRPGEventType {
  None = 0,
  Monster,
  CollectMonster,
  PointMonster,
  Box,
  Rescue,
  Portal,
  LevelPoint,
  ElitePoint,
  BeautyBox
};
// Vocabulary of the editor's tools, which this side only names.
enum class XSuperMapTileResType { None = 0, Grass, Rivier, Lake, Snow };
enum class XSuperMapDepthType {
  Depth1 = 100,
  Depth2 = 80,
  Depth3 = 60,
  Depth4 = 40,
  Depth5 = 20,
  Depth6 = 10
};

class XSuperMapEditorTile;
struct MapGridData;

// Geometry, naming and enumeration helpers that every authoring component uses. Points on the ground plane
// are (x, z) pairs unless they are 3-vectors.
struct XSuperMapCommonHelper {
  static bool ValueToBool(uint8_t value) { return value == 1; }
  // The low 8 bits of each element.
  static ByteArray IntArrayToByteArray(std::span<const int32_t> array);
  // The indexes of the set flags, ascending; at most 255 flags.
  static ByteArray GetLods(const std::vector<bool>& flags);
  static TilePosPtr GetTilePosData(int32_t x, int32_t z) { return std::make_shared<XSuperMapTilePos>(x, z); }
  // Columns and rows of a chunk record; (0, 0) for null.
  static Vector2Int GetChunkSize(const XFrameWork::XSuperMapChunkData* data);

  // The indexes below size * size whose bit (index mod 32) is set in value.
  static std::vector<int32_t> GetMarkedList(int32_t value, int32_t size);
  static int32_t GetUniqueNumber(std::span<const int32_t> markedList);
  // Cells of a sliceSize-square grid whose centre lies in the circle.
  static std::vector<int32_t> GetInCircleList(Vector2 startPos, int32_t sliceSize, float gridSize,
                                              float radius, Vector2 center);
  // The square of tiles around the circle, column by column; no distance test.
  static std::vector<XSuperMapTilePos> GetInCircleTileList(Vector2 pos, float radius, float gradSize);

  static bool IsPointInsideCircle(Vector2 point, Vector2 center, float radius);
  // All edges are inside.
  static bool IsPointInRectangle(Vector2 start, float width, float height, Vector2 point);
  static bool IsPointInRectangle(float startx, float starty, float width, float height, float x, float y);
  static bool IsPointInRectangle(Vector2 start, Vector2 range, float x, float y);
  // On x and z; a point on an edge is outside.
  static bool IsPointInParallelogram(std::span<const Vector3> points, Vector3 p);
  static bool IsPointInParallelogram(Vector3 A, Vector3 B, Vector3 C, Vector3 D, Vector3 P);
  static Vector3 RotatePointAroundPivot(Vector3 point, Vector3 pivot, Quaternion rotation);
  // The corners of an area whose first side, of length size.x, runs angleInDegree from the x axis toward
  // the z axis, and whose second, of length size.y, runs along x; the whole turned by angleInScene about
  // the first corner.
  static std::vector<Vector3> GetParalleVertiecs(Vector2 pos, Vector2 size, float angleInDegree,
                                                 float angleInScene);

  static Handle<Engine::SceneObject> GetMapRoot();
  static Handle<XSuperMapEditorTile> GetMapTile();
  static std::shared_ptr<MapGridData> GetMapGridData();
  static std::string GetMapName() { return "MapData"; }
  static std::string GetChunkName(int32_t chunkId) { return "Chunk_" + std::to_string(chunkId); }
  // -1 when the name holds no id.
  static int32_t GetChunkID(std::string_view chunkname);
  // The tile width of the map root, or 1 without one.
  static float GetGridSize();

  // Ascending by value.
  template <class T>
  static std::vector<std::string> GetEnumNames(bool isNone) {
    return EnumNames(Engine::EnumOf(typeid(T)), isNone);
  }
  // Null for a value without a member.
  template <class T>
  static Text GetEnumName(T value) {
    return EnumName(Engine::EnumOf(typeid(T)), static_cast<int64_t>(value));
  }
  // Case is ignored, and a decimal number is taken as the value. Anything else logs an error and gives 0.
  template <class T>
  static T GetEnumByName(const Text& name) {
    return static_cast<T>(EnumByName(Engine::EnumOf(typeid(T)), name));
  }
  // The member's name, or the value in decimal when it has none.
  template <class T>
  static std::string NameOrNumber(int32_t value) {
    return Engine::EnumOf(typeid(T)).NameOf(value);
  }

 private:
  static std::vector<std::string> EnumNames(const Engine::EnumInfo& info, bool isNone);
  static Text EnumName(const Engine::EnumInfo& info, int64_t value);
  static int32_t EnumByName(const Engine::EnumInfo& info, const Text& name);
};

}  // namespace XFrameWork::Authoring
