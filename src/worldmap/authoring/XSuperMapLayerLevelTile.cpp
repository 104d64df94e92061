/*
 * Works out the geometry of authored areas and keeps the records and components that place levels
 * and city regions in the scene. AreaShape turns a position, a size and two angles into corners,
 * from which its centre and its ordered corner list follow. LevelData and RegionData hold the
 * authored values and export them with a corner list in place of type and angles. Each of the two
 * components owns one such record, made on first use, and its SetData overloads end in one that
 * fills the record and then moves the object there. Type and angles travel separately, through
 * SetRegionTypeData.
 */
#include "worldmap/authoring/XSuperMapLayerLevelTile.h"

#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/script/Class.h"

namespace XFrameWork::Authoring {

std::vector<Vector3> AreaShape::Corners() const {
  return XSuperMapCommonHelper::GetParalleVertiecs(pos, size, angleInDegrees, angleInScene);
}

Vector2 AreaShape::Center() const {
  Vector2 sum;
  for (const Vector3& corner : Corners()) sum += Vector2(corner.x, corner.z);
  // Relies on Corners giving exactly four points. For (0, 1), (3, 0), (4, 3) and (1, 4) the sum is
  // (8, 8) and the centre (2, 2).
  return sum / 4.f;
}

// Gives the corners in a fixed order that does not depend on the order Corners yields: around the
// centre by rising angle, starting at the lowest point. World x and z become x and y.
Array<Vector2> AreaShape::CornerList() const {
  std::vector<Vector2> points;
  for (const Vector3& corner : Corners()) points.emplace_back(corner.x, corner.z);
  const Vector2 centre = Center();
  // atan2 runs from -pi to pi, so the order is counter-clockwise with x to the right and z up. For
  // the centre (2, 2), the corners (0, 1), (3, 0), (4, 3) and (1, 4) have angles of about -2.68,
  // -1.11, 0.46 and 2.03.
  std::ranges::stable_sort(points, {}, [&](Vector2 p) { return std::atan2(p.y - centre.y, p.x - centre.x); });
  // The smallest angle need not belong to the lowest corner: in that example the sort starts at
  // (0, 1), but (3, 0) is lowest. Among equally low corners the one with the smaller x wins, which
  // keeps the start unambiguous.
  const auto lowest = std::ranges::min_element(
      points, [](Vector2 a, Vector2 b) { return a.y < b.y || (a.y == b.y && a.x < b.x); });
  // Rotating keeps the order around the shape and changes just the start: (3, 0), (4, 3), (1, 4),
  // (0, 1).
  std::ranges::rotate(points, lowest);
  return NewArray(std::move(points));
}

bool AreaShape::Contains(float x, float z) const {
  // Type 0 is tested as a plain rectangle from pos and size, and the angles play no part. Every
  // other type is tested against the computed corners.
  if (regionType == 0) return XSuperMapCommonHelper::IsPointInRectangle(pos, size, x, z);
  return XSuperMapCommonHelper::IsPointInParallelogram(Corners(), {x, 0, z});
}

std::shared_ptr<LevelData> LevelData::GetData(int32_t layer, int32_t LevelId, Vector2 pos, Vector2 size,
                                              Vector2 campPos) {
  auto data = std::make_shared<LevelData>();
  data->SetData(layer, LevelId, pos, size, campPos);
  return data;
}

// Leaves RegionType and both angles as they were. A caller that reuses a record for another shape
// must call SetRegionTypeData too.
void LevelData::SetData(int32_t layer, int32_t levelId, Vector2 pos, Vector2 size, Vector2 campPos) {
  Layer = layer;
  LevelId = levelId;
  LevelPos = pos;
  LevelSize = size;
  CampPos = campPos;
}

void LevelData::SetRegionTypeData(int32_t regionType, float regionAngle, float sceneAngle) {
  RegionType = regionType;
  AngleInDegrees = regionAngle;
  AngleInScene = sceneAngle;
}

std::shared_ptr<XSuperMapLevelData> LevelData::ExportData() const {
  auto data = std::make_shared<XSuperMapLevelData>();
  data->Layer = Layer;
  data->LevelId = LevelId;
  data->LevelPos = LevelPos;
  data->LevelSize = LevelSize;
  data->CampPos = CampPos;
  // Worked out at export time, so it follows the latest values. RegionType and the angles
  // themselves are not copied to the exported record.
  data->RegionPosList = GetRegionPosList();
  return data;
}

std::shared_ptr<RegionData> RegionData::GetData(int32_t layer, int32_t regionId, int32_t level, float size,
                                                Vector2 pos, Vector2 regionSize, Vector2 buildSize) {
  auto data = std::make_shared<RegionData>();
  data->SetData(layer, regionId, level, size, pos, regionSize, buildSize);
  return data;
}

// As with LevelData, the type and angles are left alone and have their own setter.
void RegionData::SetData(int32_t layer, int32_t regionId, int32_t level, float size, Vector2 pos,
                         Vector2 regionSize, Vector2 buildSize) {
  Layer = layer;
  RegionId = regionId;
  RegionLevel = level;
  GridSize = size;
  RegionPos = pos;
  RegionSize = regionSize;
  BuildSize = buildSize;
}

void RegionData::SetRegionTypeData(int32_t regionType, float regionAngle, float sceneAngle) {
  RegionType = regionType;
  AngleInDegrees = regionAngle;
  AngleInScene = sceneAngle;
}

std::shared_ptr<XSuperMapRegionData> RegionData::ExportData() const {
  auto data = std::make_shared<XSuperMapRegionData>();
  data->Layer = Layer;
  data->RegionId = RegionId;
  data->RegionLevel = RegionLevel;
  data->GridSize = GridSize;
  data->RegionPos = RegionPos;
  data->RegionSize = RegionSize;
  data->BuildSize = BuildSize;
  // Derived here like the list of a level, and therefore not among the fields RegionData
  // describes.
  data->RegionPosList = GetRegionPosList();
  return data;
}

LevelData& XSuperMapLayerLevelTile::EnsureData() {
  if (!mapData) mapData = std::make_shared<LevelData>();
  return *mapData;
}

void XSuperMapLayerLevelTile::SetData(int32_t layer, const std::shared_ptr<XSuperMapLevelData>& data) {
  // An import gives no type or angles, so those already on this tile stay in force. The layer
  // comes from the argument, not from the record.
  if (data) SetData(layer, data->LevelId, data->LevelPos, data->LevelSize, data->CampPos);
}

// The unnamed second argument is ignored; the level id is taken from data.
void XSuperMapLayerLevelTile::SetData(int32_t layer, int32_t, const std::shared_ptr<LevelData>& data) {
  if (!data) return;
  SetData(layer, data->LevelId, data->LevelPos, data->LevelSize, data->CampPos);
  // An editor record also carries its shape, so this overload copies the whole area, where the
  // import above copies just place and size.
  SetRegionTypeData(data->RegionType, data->AngleInDegrees, data->AngleInScene);
}

void XSuperMapLayerLevelTile::SetData(int32_t layer, int32_t LevelId, Vector2 pos, Vector2 size,
                                      Vector2 campPos) {
  // The record has to be filled before SetPos, which reads the position from it.
  EnsureData().SetData(layer, LevelId, pos, size, campPos);
  SetPos();
}

// Changes the record only; the object is not moved.
void XSuperMapLayerLevelTile::SetRegionTypeData(int32_t regionType, float regionAngle, float sceneAngle) {
  EnsureData().SetRegionTypeData(regionType, regionAngle, sceneAngle);
}

// Goes one way, from record to object: a position the object was given in the scene is
// overwritten.
void XSuperMapLayerLevelTile::SetPos() { GetTransform()->SetPosition(EnsureData().GetPos()); }

RegionData& XSuperMapMainCityTile::EnsureData() {
  if (!mapData) mapData = std::make_shared<RegionData>();
  return *mapData;
}

// The unnamed argument is ignored here too, and the region id comes from data. Type and angles
// stay as they were on this tile.
void XSuperMapMainCityTile::SetData(int32_t layer, int32_t,
                                    const std::shared_ptr<XSuperMapRegionData>& data) {
  if (!data) return;
  SetData(layer, data->RegionId, data->RegionLevel, data->GridSize, data->RegionPos, data->RegionSize,
          data->BuildSize);
}

void XSuperMapMainCityTile::SetData(int32_t layer, int32_t, const std::shared_ptr<RegionData>& data) {
  if (!data) return;
  SetData(layer, data->RegionId, data->RegionLevel, data->GridSize, data->RegionPos, data->RegionSize,
          data->BuildSize);
  // Needed because the SetData call above does not pass on the shape.
  SetRegionTypeData(data->RegionType, data->AngleInDegrees, data->AngleInScene);
}

void XSuperMapMainCityTile::SetData(int32_t layer, int32_t regionId, int32_t level, float size, Vector2 pos,
                                    Vector2 regionSize, Vector2 buildSize) {
  EnsureData().SetData(layer, regionId, level, size, pos, regionSize, buildSize);
  SetPos();
}

void XSuperMapMainCityTile::SetRegionTypeData(int32_t regionType, float regionAngle, float sceneAngle) {
  EnsureData().SetRegionTypeData(regionType, regionAngle, sceneAngle);
}

void XSuperMapMainCityTile::SetPos() { GetTransform()->SetPosition(EnsureData().GetPos()); }

void LevelData::Describe(Engine::Class<LevelData>& c) {
  using Engine::Stored;
  c.Field<&LevelData::Layer>("Layer", Stored);
  c.Field<&LevelData::LevelId>("LevelId", Stored);
  c.Field<&LevelData::RegionType>("RegionType", Stored);
  c.Field<&LevelData::AngleInDegrees>("AngleInDegrees", Stored);
  c.Field<&LevelData::AngleInScene>("AngleInScene", Stored);
  c.Field<&LevelData::LevelPos>("LevelPos", Stored);
  c.Field<&LevelData::LevelSize>("LevelSize", Stored);
  c.Field<&LevelData::CampPos>("CampPos", Stored);
}
ENGINE_CLASS(LevelData);

void RegionData::Describe(Engine::Class<RegionData>& c) {
  using Engine::Stored;
  c.Field<&RegionData::Layer>("Layer", Stored);
  c.Field<&RegionData::RegionId>("RegionId", Stored);
  c.Field<&RegionData::RegionLevel>("RegionLevel", Stored);
  c.Field<&RegionData::GridSize>("GridSize", Stored);
  c.Field<&RegionData::RegionType>("RegionType", Stored);
  c.Field<&RegionData::AngleInDegrees>("AngleInDegrees", Stored);
  c.Field<&RegionData::AngleInScene>("AngleInScene", Stored);
  c.Field<&RegionData::RegionPos>("RegionPos", Stored);
  c.Field<&RegionData::RegionSize>("RegionSize", Stored);
  c.Field<&RegionData::BuildSize>("BuildSize", Stored);
}
ENGINE_CLASS(RegionData);

void XSuperMapLayerLevelTile::Describe(Engine::Class<XSuperMapLayerLevelTile, Engine::Component>& c) {
  c.Field<&XSuperMapLayerLevelTile::SyncChildMove>("SyncChildMove", Engine::Stored);
  c.Field<&XSuperMapLayerLevelTile::mapData>("mapData", Engine::Stored);
  // Registered by name, as is the handler of the city tile below.
  c.Message<&XSuperMapLayerLevelTile::OnValidate>("OnValidate");
}
ENGINE_CLASS(XSuperMapLayerLevelTile);

void XSuperMapMainCityTile::Describe(Engine::Class<XSuperMapMainCityTile, Engine::Component>& c) {
  c.Field<&XSuperMapMainCityTile::SyncChildMove>("SyncChildMove", Engine::Stored);
  c.Field<&XSuperMapMainCityTile::IsShowGrid>("IsShowGrid", Engine::Stored);
  c.Field<&XSuperMapMainCityTile::mapData>("mapData", Engine::Stored);
  c.Message<&XSuperMapMainCityTile::OnValidate>("OnValidate");
}
ENGINE_CLASS(XSuperMapMainCityTile);

}  // namespace XFrameWork::Authoring
