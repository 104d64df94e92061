#pragma once

#include "engine/gfx/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/tiles/TileBase.h"

// Tile-map authoring data that scenes carry for the tools that made them; nothing here reads it.
namespace XFrameWork {

enum class CTTileMapObjectType { SPRITE = 1, PREFAB = 2 };

class TileMapData final : public Engine::Component {
 public:
  static void Describe(Engine::Class<TileMapData, Engine::Component>& c);

  std::vector<Engine::Handle<Engine::Sprite>> mSprits;
  std::vector<Engine::Handle<Engine::Sprite>> mSpritArr;
};

class TileMapInfo final : public Engine::Component {
 public:
  static void Describe(Engine::Class<TileMapInfo, Engine::Component>& c);

  int mNextObjectId = 1;
  Engine::Vector3 magrin{0};
};

class TileMapObject final : public Engine::Component {
 public:
  static void Describe(Engine::Class<TileMapObject, Engine::Component>& c);

  int mObjectId = 0;
  CTTileMapObjectType mObjectType = CTTileMapObjectType::SPRITE;
  std::string mObjectName;
};

// A tile that carries its sprite and object keys; the cell it stands in shows what the map gives by default.
class TileMapSpriteTile final : public Engine::TileBase {
 public:
  void RefreshTile(Engine::Vector3Int position, Engine::Tilemap& tilemap) override;
  void GetTileData(Engine::Vector3Int position, Engine::Tilemap& tilemap,
                   Engine::TileData& tileData) override;

  static void Describe(Engine::Class<TileMapSpriteTile, Engine::TileBase>& c);

  Engine::Handle<Engine::Sprite> mSprite;
  CTTileMapObjectType mObjectType = CTTileMapObjectType::SPRITE;
  int mObjectKey = 0;
};

}  // namespace XFrameWork
