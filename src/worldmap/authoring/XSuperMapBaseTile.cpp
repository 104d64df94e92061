/*
 * Gives the item components of the map grid their shared work: passing values to the record,
 * styling the sprites, and measuring the item in the scene for export. The record itself comes
 * from BindData, which each concrete component supplies. Placement is read from the component's
 * own transform, while covered tiles come from a collider, so the exports need a live scene
 * object.
 */
#include "worldmap/authoring/XSuperMapBaseTile.h"

#include <cmath>

#include "engine/gfx/SpriteRenderer.h"
#include "engine/math/Math.h"
#include "engine/physics/BoxCollider.h"
#include "engine/script/Class.h"

namespace XFrameWork::Authoring {
namespace {

// To 3 decimal places in double, halves to even: 0.0625 becomes 0.062.
float Round3(float value) {
  // Halves go to even only in the default floating-point rounding mode, which nearbyint follows.
  return static_cast<float>(std::nearbyint(static_cast<double>(value) * 1000) / 1000);
}

void FillPlacement(XSuperMapResData& data, Vector3 position, Vector3 scale, Vector3 euler) {
  data.x = Round3(position.x);
  data.y = Round3(position.y);
  data.z = Round3(position.z);
  data.scaleX = Round3(scale.x);
  data.scaleY = Round3(scale.y);
  data.scaleZ = Round3(scale.z);
  data.eulerX = Round3(euler.x);
  data.eulerY = Round3(euler.y);
  data.eulerZ = Round3(euler.z);
}

// The part both exports share; layer and placement are left to the caller, since the two differ
// there.
std::shared_ptr<XSuperMapResData> ResourceOf(const BaseGridTileData& data) {
  auto res = std::make_shared<XSuperMapResData>();
  res->res = data.TileRes;
  res->order = data.Order;
  res->batch = data.Batch;
  return res;
}

}  // namespace

std::string XSuperMapBaseTile::GetTileName() const { return TileObject ? TileObject->Name() : ""; }

void XSuperMapBaseTile::SetData(const std::shared_ptr<BaseGridTileData>& data) {
  // For null BindData is not even called, so no record is made.
  if (data) BindData()->SetData(*data);
}

void XSuperMapBaseTile::SetData(int32_t x, int32_t y, const std::shared_ptr<BaseGridTileData>& data) {
  if (data) BindData()->SetData(x, y, *data);
}

void XSuperMapBaseTile::DestroyTileObject() {
  if (TileObject) Engine::DestroyNow(TileObject);
}

void XSuperMapBaseTile::ResetSortOrder(int32_t order, int32_t renderLayer) {
  const auto renderers = GetComponentsInChildren<Engine::SpriteRenderer>();
  if (renderers.empty()) return;
  // Worked out once, as it is the same for each sprite.
  const std::string layer = XSuperMapCommonHelper::NameOrNumber<XSuperMapRenderLayerType>(renderLayer);
  for (const auto& renderer : renderers) {
    renderer->sortingOrder = order;
    renderer->SetSortingLayerName(layer);
  }
}

Engine::Transform& XSuperMapBaseTile::Place() const {
  const Handle<Engine::Transform> transform = GetTransform();
  // A destroyed component has no transform, and the callers use the reference unchecked.
  if (!transform) throw Engine::NullError("the tile component has been destroyed");
  return *transform;
}

void XSuperMapBaseTile::AlignTileObject() {
  if (!TileObject) return;
  Engine::Transform& tile = *TileObject->GetTransform();
  // These are local values, so the object lands on the component only when it is parented to it.
  tile.SetLocalPosition({0, 0, 0});
  tile.SetLocalScale({1, 1, 1});
  tile.SetLocalEulerAngles({0, 0, 0});
}

Array<XSuperMapTilePos> XSuperMapBaseTile::CoverTiles() {
  const float g = XSuperMapCommonHelper::GetGridSize();
  Handle<Engine::Collider> collider = GetComponentInChildren<Engine::Collider>();
  if (!collider) {
    if (!TileObject) return NewArray<XSuperMapTilePos>();
    // The box stays on the tile object, so later calls find it instead of adding another.
    collider = TileObject->AddComponent<Engine::BoxCollider>();
  }
  const Engine::Bounds bounds = collider->WorldBounds();
  const auto tileOf = [g](Vector3 corner) {
    // Rounds up on both corners and ignores height. With a grid size of 2, a collider from x = 3
    // to x = 7 gives columns 2 and 4.
    return XSuperMapTilePos(Engine::CeilToInt(static_cast<double>(corner.x) / g),
                            Engine::CeilToInt(static_cast<double>(corner.z) / g));
  };
  return NewArray<XSuperMapTilePos>({tileOf(bounds.Min()), tileOf(bounds.Max())});
}

std::shared_ptr<XSuperMapResData> XSuperMapBaseTile::WorldResData(const BaseGridTileData& data,
                                                                  int32_t resType) const {
  auto res = ResourceOf(data);
  // Passed in because the base record has no resource type.
  res->resType = resType;
  res->layer = XSuperMapCommonHelper::NameOrNumber<XSuperMapRenderLayerType>(data.RenderLayer);
  const Engine::Transform& place = Place();
  FillPlacement(*res, place.Position(), place.LossyScale(), place.EulerAngles());
  return res;
}

std::shared_ptr<XSuperMapResData> XSuperMapBaseTile::LocalResData(const BaseGridTileData& data) const {
  auto res = ResourceOf(data);
  res->layer = XSuperMapCommonHelper::GetEnumName(static_cast<XSuperMapRenderLayerType>(data.RenderLayer));
  const Engine::Transform& place = Place();
  // The position is still the world one; only scale and angles are local. Under a parent scaled by
  // 2, an object of local scale 1 exports 1 here and 2 from WorldResData.
  FillPlacement(*res, place.Position(), place.LocalScale(), place.LocalEulerAngles());
  return res;
}

void XSuperMapBaseTile::Describe(Engine::Class<XSuperMapBaseTile, Engine::Component>& c) {
  c.Field<&XSuperMapBaseTile::TileObject>("TileObject", Engine::Stored);
}
ENGINE_CLASS(XSuperMapBaseTile);

}  // namespace XFrameWork::Authoring
