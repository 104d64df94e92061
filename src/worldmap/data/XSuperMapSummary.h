#pragma once

#include <string>
#include <vector>

#include "worldmap/data/XSuperMapDefine.h"

namespace XFrameWork::SuperMap {

// The kind of a data layer. Trap: this and XSuperMapLayerType number objects and decorations differently.
enum class XSuperMapDataType { None, Tile, Ground, Detail, Object, Decorate, Terrain, BGConnect, Block, MAX };

// The render layer of a resource, which decides the kind of its entities.
enum class XSuperMapLayerType {
  None,
  BackGround,
  Ground,
  Detail,
  Decoration,
  Object,
  Block,
  Fog,
  MainCity,
  RPG,
  Terrain,
  BGConnect
};

// How a resource is asked for. The "Single" kinds have a bundle of their own.
enum class XSuperMapResType { Sprite, Prefab, Texture, SingleSprite, SingleTexture, SinglePrefab };

struct XSuperMapChunkBriefData {
  static void Describe(Engine::Class<XSuperMapChunkBriefData>& c);

  Engine::Rect Rect;
  // Unique within its layer.
  int32_t ChunkId = 0;
  // How many records the file holds.
  int32_t DataNums = 0;
  std::string ChunkPath;
};

// One data layer.
struct XSuperMapData {
  static void Describe(Engine::Class<XSuperMapData>& c);

  Engine::Rect MapRect;
  float Aspect = 0;
  float DesignOrth = 0;
  // Added to the view's width and height.
  Vector2 AOIPadding;
  // From orthographic size x to size y, the scale of its entities grows from 1 to 1 + z.
  Vector3 LODScaler;
  int32_t TotalChunks = 0;
  XSuperMapDataType Type = XSuperMapDataType::None;
  std::vector<XSuperMapChunkBriefData> Chunks;
};

struct XSuperMapResData {
  static void Describe(Engine::Class<XSuperMapResData>& c);

  int32_t ResId = 0;
  // Of a decoration: its sprite in the render's atlas.
  std::string Name;
  std::string Path;
  Vector2 Size;
  // Of a decoration: its instancing group.
  int32_t RenderId = 0;
  XSuperMapLayerType Layer = XSuperMapLayerType::None;
  XSuperMapResType ResType = XSuperMapResType::Sprite;
};

// The root of a map's "MapSummary.bytes".
struct XSuperMapSummary {
  static void Describe(Engine::Class<XSuperMapSummary>& c);

  Engine::Rect MapRect;
  // The view's width over its height.
  float Aspect = 0;
  // Half the view's height until the scripts report a zoom.
  float DesignOrth = 0;
  // Added to the view for borders and building areas.
  Vector2 AOIPadding;
  // The orthographic sizes above which levels 1, 2 and 3 begin are y, z and w.
  Vector4 LODDistance;
  // The instancing groups to build; 0 stands for none.
  std::vector<uint32_t> GPUInstRender;
  // How far a followed object moves before the view goes after it.
  float UpdateDistance = 0;
  std::vector<XSuperMapData> MapBrief;
  // Indexed by ResId.
  std::vector<XSuperMapResData> ResMap;
};

}  // namespace XFrameWork::SuperMap
