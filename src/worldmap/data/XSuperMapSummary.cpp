/*
 * Registers a map's summary with the engine's reflection. The summary holds the data layers in
 * MapBrief, a layer holds a brief for each of its chunks, and a brief gives the path of the
 * chunk's records. Resources lie apart in ResMap, where entities refer to them by id.
 */
#include "worldmap/data/XSuperMapSummary.h"

#include "engine/script/Class.h"

namespace XFrameWork::SuperMap {

using Engine::Stored;

// MAX comes after the real kinds and equals their number with None, 9.
ENGINE_ENUM(XSuperMapDataType, "", None, Tile, Ground, Detail, Object, Decorate, Terrain, BGConnect, Block,
            MAX);
// The number 4 is Decoration here but Object in XSuperMapDataType, and 5 is the other way round,
// so going from one enum to the other takes a mapping and not a cast.
ENGINE_ENUM(XSuperMapLayerType, "", None, BackGround, Ground, Detail, Decoration, Object, Block, Fog,
            MainCity, RPG, Terrain, BGConnect);
ENGINE_ENUM(XSuperMapResType, "", Sprite, Prefab, Texture, SingleSprite, SingleTexture, SinglePrefab);

void XSuperMapChunkBriefData::Describe(Engine::Class<XSuperMapChunkBriefData>& c) {
  c.Field<&XSuperMapChunkBriefData::Rect>("Rect", Stored);
  c.Field<&XSuperMapChunkBriefData::ChunkId>("ChunkId", Stored);
  c.Field<&XSuperMapChunkBriefData::DataNums>("DataNums", Stored);
  c.Field<&XSuperMapChunkBriefData::ChunkPath>("ChunkPath", Stored);
}
ENGINE_CLASS(XSuperMapChunkBriefData);

void XSuperMapData::Describe(Engine::Class<XSuperMapData>& c) {
  c.Field<&XSuperMapData::MapRect>("MapRect", Stored);
  c.Field<&XSuperMapData::Aspect>("Aspect", Stored);
  c.Field<&XSuperMapData::DesignOrth>("DesignOrth", Stored);
  c.Field<&XSuperMapData::AOIPadding>("AOIPadding", Stored);
  // With (10, 20, 0.5) the entities have scale 1 at orthographic size 10 and 1.5 at size 20.
  c.Field<&XSuperMapData::LODScaler>("LODScaler", Stored);
  c.Field<&XSuperMapData::TotalChunks>("TotalChunks", Stored);
  c.Field<&XSuperMapData::Type>("Type", Stored);
  c.Field<&XSuperMapData::Chunks>("Chunks", Stored);
}
ENGINE_CLASS(XSuperMapData);

void XSuperMapResData::Describe(Engine::Class<XSuperMapResData>& c) {
  c.Field<&XSuperMapResData::ResId>("ResId", Stored);
  c.Field<&XSuperMapResData::Name>("Name", Stored);
  c.Field<&XSuperMapResData::Path>("Path", Stored);
  c.Field<&XSuperMapResData::Size>("Size", Stored);
  c.Field<&XSuperMapResData::RenderId>("RenderId", Stored);
  c.Field<&XSuperMapResData::Layer>("Layer", Stored);
  c.Field<&XSuperMapResData::ResType>("ResType", Stored);
}
ENGINE_CLASS(XSuperMapResData);

void XSuperMapSummary::Describe(Engine::Class<XSuperMapSummary>& c) {
  c.Field<&XSuperMapSummary::MapRect>("MapRect", Stored);
  c.Field<&XSuperMapSummary::Aspect>("Aspect", Stored);
  c.Field<&XSuperMapSummary::DesignOrth>("DesignOrth", Stored);
  c.Field<&XSuperMapSummary::AOIPadding>("AOIPadding", Stored);
  // With y, z and w at 10, 20 and 30, a size of 25 falls in level 2.
  c.Field<&XSuperMapSummary::LODDistance>("LODDistance", Stored);
  c.Field<&XSuperMapSummary::GPUInstRender>("GPUInstRender", Stored);
  c.Field<&XSuperMapSummary::UpdateDistance>("UpdateDistance", Stored);
  c.Field<&XSuperMapSummary::MapBrief>("MapBrief", Stored);
  // A record's place has to match its ResId, so taking one out of the middle would shift the ids
  // of those after it.
  c.Field<&XSuperMapSummary::ResMap>("ResMap", Stored);
}
ENGINE_CLASS(XSuperMapSummary);

}  // namespace XFrameWork::SuperMap
