/*
 * Registers the records of the chunk files with the engine's reflection. There are two families,
 * entities and the chunks that hold them, and a derived record names its base as the second
 * argument of Engine::Class. Its Describe then lists just the fields that it adds, so a field
 * common to a family belongs in the base.
 */
#include "worldmap/data/XSuperMapChunkData.h"

#include "engine/script/Class.h"

namespace XFrameWork::SuperMap {

using Engine::Stored;

// The names stand in the order of the enum; a value added there needs its name here.
ENGINE_ENUM(ThemeMapType, "", None, ThemeMap, ConnectTop, ConnectLeft, ConnectRight, ConnectBottom);

void XSuperMapEntityData::Describe(Engine::Class<XSuperMapEntityData>& c) {
  c.Field<&XSuperMapEntityData::Eid>("Eid", Stored);
  c.Field<&XSuperMapEntityData::ResId>("ResId", Stored);
  c.Field<&XSuperMapEntityData::Rect>("Rect", Stored);
  c.Field<&XSuperMapEntityData::Scale>("Scale", Stored);
  c.Field<&XSuperMapEntityData::Position>("Position", Stored);
  c.Field<&XSuperMapEntityData::Rotation>("Rotation", Stored);
  // A mask and not a level: 5, binary 101, shows the entity at levels 0 and 2.
  c.Field<&XSuperMapEntityData::Lod>("Lod", Stored);
  c.Field<&XSuperMapEntityData::SortingOrder>("SortingOrder", Stored);
}
ENGINE_CLASS(XSuperMapEntityData);

void XSuperMapTerrainEntityData::Describe(Engine::Class<XSuperMapTerrainEntityData, XSuperMapEntityData>& c) {
  // The members start at 0, which is a usable resource id, so a record without a texture has to
  // say -1.
  c.Field<&XSuperMapTerrainEntityData::Tex1Id>("Tex1Id", Stored);
  c.Field<&XSuperMapTerrainEntityData::Tex2Id>("Tex2Id", Stored);
  c.Field<&XSuperMapTerrainEntityData::Tex3Id>("Tex3Id", Stored);
  c.Field<&XSuperMapTerrainEntityData::Tex4Id>("Tex4Id", Stored);
  c.Field<&XSuperMapTerrainEntityData::Tilling>("Tilling", Stored);
}
ENGINE_CLASS(XSuperMapTerrainEntityData);

void XSuperMapBlockEntityData::Describe(Engine::Class<XSuperMapBlockEntityData, XSuperMapEntityData>& c) {
  c.Field<&XSuperMapBlockEntityData::pointList>("pointList", Stored);
}
ENGINE_CLASS(XSuperMapBlockEntityData);

void XSuperMapBaseChunkData::Describe(Engine::Class<XSuperMapBaseChunkData>& c) {
  c.Field<&XSuperMapBaseChunkData::ChunkId>("ChunkId", Stored);
}
ENGINE_CLASS(XSuperMapBaseChunkData);

void XSuperMapChunkData::Describe(Engine::Class<XSuperMapChunkData, XSuperMapBaseChunkData>& c) {
  // The array holds plain entities by value, so a derived record put into it would lose its own
  // fields. Terrain and blocks therefore have chunk types with arrays of their own.
  c.Field<&XSuperMapChunkData::EntityArray>("EntityArray", Stored);
}
ENGINE_CLASS(XSuperMapChunkData);

// Two steps from the root: ChunkId comes from the base chunk and EntityArray from
// XSuperMapChunkData.
void XSuperMapThemeChunkData::Describe(Engine::Class<XSuperMapThemeChunkData, XSuperMapChunkData>& c) {
  c.Field<&XSuperMapThemeChunkData::ThemeId>("ThemeId", Stored);
  c.Field<&XSuperMapThemeChunkData::ThemeType>("ThemeType", Stored);
}
ENGINE_CLASS(XSuperMapThemeChunkData);

void XSuperMapTerrainChunkData::Describe(
    Engine::Class<XSuperMapTerrainChunkData, XSuperMapBaseChunkData>& c) {
  c.Field<&XSuperMapTerrainChunkData::TerrainArray>("TerrainArray", Stored);
}
ENGINE_CLASS(XSuperMapTerrainChunkData);

void XSuperMapBlockChunkData::Describe(Engine::Class<XSuperMapBlockChunkData, XSuperMapBaseChunkData>& c) {
  c.Field<&XSuperMapBlockChunkData::BlockArray>("BlockArray", Stored);
}
ENGINE_CLASS(XSuperMapBlockChunkData);

}  // namespace XFrameWork::SuperMap
