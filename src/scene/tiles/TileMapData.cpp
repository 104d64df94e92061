/*
 * Describes the tile-map components and the sprite tile to the engine's class system, field by
 * field, so that scene data can fill them. The only behaviour is in the tile's two overrides, and
 * neither uses the sprite, type or key that the tile carries.
 */
#include "scene/tiles/TileMapData.h"

#include "engine/script/Class.h"
#include "engine/tiles/Tilemap.h"

namespace XFrameWork {

using namespace Engine;

// Refreshes the tile's own position only; neighbours are left alone.
void TileMapSpriteTile::RefreshTile(Vector3Int position, Tilemap& tilemap) { tilemap.RefreshTile(position); }

// Leaves tileData as the caller passed it, so setting mSprite does not by itself change what the
// cell shows.
void TileMapSpriteTile::GetTileData(Vector3Int, Tilemap&, TileData&) {}

void TileMapData::Describe(Class<TileMapData, Component>& c) {
  c.Field<&TileMapData::mSprits>("mSprits", Stored);
  c.Field<&TileMapData::mSpritArr>("mSpritArr", Stored);
}
ENGINE_CLASS(TileMapData);

void TileMapInfo::Describe(Class<TileMapInfo, Component>& c) {
  c.Field<&TileMapInfo::mNextObjectId>("mNextObjectId", Stored);
  c.Field<&TileMapInfo::magrin>("magrin", Stored);
}
ENGINE_CLASS(TileMapInfo);

void TileMapObject::Describe(Class<TileMapObject, Component>& c) {
  c.Field<&TileMapObject::mObjectId>("mObjectId", Stored);
  c.Field<&TileMapObject::mObjectType>("mObjectType", Stored);
  c.Field<&TileMapObject::mObjectName>("mObjectName", Stored);
}
ENGINE_CLASS(TileMapObject);

void TileMapSpriteTile::Describe(Class<TileMapSpriteTile, TileBase>& c) {
  c.Field<&TileMapSpriteTile::mSprite>("mSprite", Stored);
  c.Field<&TileMapSpriteTile::mObjectType>("mObjectType", Stored);
  c.Field<&TileMapSpriteTile::mObjectKey>("mObjectKey", Stored);
}
ENGINE_CLASS(TileMapSpriteTile);
ENGINE_ENUM(CTTileMapObjectType, "", SPRITE, PREFAB);

}  // namespace XFrameWork
