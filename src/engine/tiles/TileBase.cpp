/*
 * The default behaviour of a tile: a refresh reaches only its own cell, which then shows white and
 * no sprite.
 */
#include "engine/tiles/TileBase.h"

#include "engine/script/Class.h"
#include "engine/tiles/Tilemap.h"

namespace Engine {

void TileBase::RefreshTile(Vector3Int position, Tilemap& tilemap) { tilemap.RefreshTile(position); }

void TileBase::GetTileData(Vector3Int, Tilemap&, TileData&) {}

void TileBase::Describe(Class<TileBase, Asset>& c) { c.Publish("Engine.TileBase"); }
ENGINE_CLASS(TileBase);

}  // namespace Engine
