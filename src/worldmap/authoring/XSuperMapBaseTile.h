#pragma once

#include "engine/scene/Component.h"
#include "worldmap/authoring/BaseGridTileData.h"

namespace XFrameWork::Authoring {

// The component of one item on the map grid. It keeps the item's record, made on first use, and may hold the
// item's visual object as its tile object.
class XSuperMapBaseTile : public Engine::Component {
 public:
  void SetTileObject(const Handle<Engine::SceneObject>& obj) { TileObject = obj; }
  Handle<Engine::SceneObject> GetTileObject() const { return TileObject; }
  // "" without a tile object.
  std::string GetTileName() const;

  // Nothing for null.
  virtual void SetData(const std::shared_ptr<BaseGridTileData>& data);
  virtual void SetData(int32_t x, int32_t y, const std::shared_ptr<BaseGridTileData>& data);
  std::shared_ptr<BaseGridTileData> mapData() { return BindData(); }
  // The record when it is a T, else null.
  template <class T>
  std::shared_ptr<T> GetData() {
    return std::dynamic_pointer_cast<T>(BindData());
  }

  void DestroyTileObject();
  // Gives the sprites of the object and of its active descendants the order and the sorting layer of that
  // render layer.
  void ResetSortOrder(int32_t order, int32_t renderLayer);

  static void Describe(Engine::Class<XSuperMapBaseTile, Engine::Component>& c);

  Handle<Engine::SceneObject> TileObject;

 protected:
  virtual std::shared_ptr<BaseGridTileData> BindData() = 0;

  // Puts the tile object at the component's place, unscaled and unturned.
  void AlignTileObject();
  // The tiles of the low and the high corner of the item's collider; a tile object without one gains a box.
  Array<XSuperMapTilePos> CoverTiles();
  // The record's resource with the object's world placement: decorations and details.
  std::shared_ptr<XSuperMapResData> WorldResData(const BaseGridTileData& data, int32_t resType) const;
  // The same with the object's own placement and a layer name only for members: objects.
  std::shared_ptr<XSuperMapResData> LocalResData(const BaseGridTileData& data) const;
  Engine::Transform& Place() const;

  template <class T>
  static T& Ensure(std::shared_ptr<T>& record) {
    if (!record) record = std::make_shared<T>();
    return *record;
  }
};

}  // namespace XFrameWork::Authoring
