#pragma once

#include "engine/scene/Component.h"
#include "worldmap/authoring/XSuperMapCommonHelper.h"

namespace XFrameWork::Authoring {

// The shape of an authored area: an axis-aligned rectangle (RegionType 0) or a slanted quadrilateral, turned
// about its anchor corner.
struct AreaShape {
  Vector2 pos;
  // The first and the second side.
  Vector2 size;
  int32_t regionType = 0;
  float angleInDegrees = 90;
  float angleInScene = 0;

  // The corners as XSuperMapCommonHelper::GetParalleVertiecs gives them.
  std::vector<Vector3> Corners() const;
  // Counter-clockwise, with x to the right and z upward, from the lowest corner.
  Array<Vector2> CornerList() const;
  // A rectangle includes its edges; a quadrilateral does not.
  bool Contains(float x, float z) const;
  Vector2 Center() const;
};

// A level area with its camp.
struct LevelData {
  static void Describe(Engine::Class<LevelData>& c);
  static std::shared_ptr<LevelData> GetData(int32_t layer, int32_t LevelId, Vector2 pos, Vector2 size,
                                            Vector2 campPos);
  void SetData(int32_t layer, int32_t levelId, Vector2 pos, Vector2 size, Vector2 campPos);
  void SetRegionTypeData(int32_t regionType, float regionAngle, float sceneAngle);
  std::shared_ptr<LevelData> Clone() const { return std::make_shared<LevelData>(*this); }
  Vector3 GetPos() const { return {LevelPos.x, 0, LevelPos.y}; }
  Vector2 GetCampPos() const { return CampPos; }
  // y stands for the scene's z.
  bool CheckInTile(float x, float y) const { return Shape().Contains(x, y); }
  static Vector3 RotatePointAroundPivot(Vector3 point, Vector3 pivot, Quaternion rotation) {
    return XSuperMapCommonHelper::RotatePointAroundPivot(point, pivot, rotation);
  }
  Array<Vector2> GetRegionPosList() const { return Shape().CornerList(); }
  // Without the events, which the export tooling adds.
  std::shared_ptr<XSuperMapLevelData> ExportData() const;

  int32_t Layer = 0;
  int32_t LevelId = 0;
  int32_t RegionType = 0;
  float AngleInDegrees = 90;
  float AngleInScene = 0;
  // The anchor corner, scene (x, z).
  Vector2 LevelPos;
  Vector2 LevelSize;
  Vector2 CampPos;

 private:
  AreaShape Shape() const { return {LevelPos, LevelSize, RegionType, AngleInDegrees, AngleInScene}; }
};

// A region area, such as the main city.
struct RegionData {
  static void Describe(Engine::Class<RegionData>& c);
  static std::shared_ptr<RegionData> GetData(int32_t layer, int32_t regionId, int32_t level, float size,
                                             Vector2 pos, Vector2 regionSize, Vector2 buildSize);
  void SetData(int32_t layer, int32_t regionId, int32_t level, float size, Vector2 pos, Vector2 regionSize,
               Vector2 buildSize);
  void SetRegionTypeData(int32_t regionType, float regionAngle, float sceneAngle);
  std::shared_ptr<RegionData> Clone() const { return std::make_shared<RegionData>(*this); }
  Vector3 GetPos() const { return {RegionPos.x, 0, RegionPos.y}; }
  bool CheckInTile(float x, float y) const { return Shape().Contains(x, y); }
  static Vector3 RotatePointAroundPivot(Vector3 point, Vector3 pivot, Quaternion rotation) {
    return XSuperMapCommonHelper::RotatePointAroundPivot(point, pivot, rotation);
  }
  Array<Vector2> GetRegionPosList() const { return Shape().CornerList(); }
  // The mean of the corners.
  Vector2 GetRegionCenter() const { return Shape().Center(); }
  // Without the buildings, which the export tooling adds.
  std::shared_ptr<XSuperMapRegionData> ExportData() const;

  int32_t Layer = 0;
  int32_t RegionId = 0;
  int32_t RegionLevel = 0;
  float GridSize = 0;
  int32_t RegionType = 0;
  float AngleInDegrees = 90;
  float AngleInScene = 0;
  Vector2 RegionPos;
  Vector2 RegionSize;
  Vector2 BuildSize;

 private:
  AreaShape Shape() const { return {RegionPos, RegionSize, RegionType, AngleInDegrees, AngleInScene}; }
};

// On a level object. Imports take the ids from the record and the layer from the argument; without a record
// the getters give null, zeros or false.
class XSuperMapLayerLevelTile final : public Engine::Component {
 public:
  void OnValidate() { EnsureData(); }

  // Keeps the shape.
  void SetData(int32_t layer, const std::shared_ptr<XSuperMapLevelData>& data);
  void SetData(int32_t layer, int32_t LevelId, const std::shared_ptr<LevelData>& data);
  // Then moves the object to the anchor.
  void SetData(int32_t layer, int32_t LevelId, Vector2 pos, Vector2 size, Vector2 campPos);
  void SetRegionTypeData(int32_t regionType, float regionAngle, float sceneAngle);
  void SetPos();
  Vector3 GetPos() const { return mapData ? mapData->GetPos() : Vector3(); }
  void SetCampPos(Vector2 pos) { EnsureData().CampPos = pos; }
  Vector2 GetCampPos() const { return mapData ? mapData->CampPos : Vector2(); }
  std::shared_ptr<LevelData> GetData() const { return mapData ? mapData->Clone() : nullptr; }
  std::shared_ptr<XSuperMapLevelData> ExportData() const { return mapData ? mapData->ExportData() : nullptr; }
  bool CheckInTile(float x, float y) const { return mapData && mapData->CheckInTile(x, y); }
  // The record itself.
  const std::shared_ptr<LevelData>& Data() const { return mapData; }
  void SetData(std::shared_ptr<LevelData> data) { mapData = std::move(data); }

  static void Describe(Engine::Class<XSuperMapLayerLevelTile, Engine::Component>& c);

  bool SyncChildMove = false;
  std::shared_ptr<LevelData> mapData;

 private:
  LevelData& EnsureData();
};

// On a region object, such as the main city.
class XSuperMapMainCityTile final : public Engine::Component {
 public:
  void OnValidate() { EnsureData(); }

  void SetData(int32_t layer, int32_t regionId, const std::shared_ptr<XSuperMapRegionData>& data);
  void SetData(int32_t layer, int32_t regionId, const std::shared_ptr<RegionData>& data);
  void SetData(int32_t layer, int32_t regionId, int32_t level, float size, Vector2 pos, Vector2 regionSize,
               Vector2 buildSize);
  void SetRegionTypeData(int32_t regionType, float regionAngle, float sceneAngle);
  void SetPos();
  Vector3 GetPos() const { return mapData ? mapData->GetPos() : Vector3(); }
  // The region's grid size.
  void SetSize(float size) { EnsureData().GridSize = size; }
  Vector2 GetRegionCenter() const { return mapData ? mapData->GetRegionCenter() : Vector2(); }
  std::shared_ptr<RegionData> GetData() const { return mapData ? mapData->Clone() : nullptr; }
  std::shared_ptr<XSuperMapRegionData> ExportData() const {
    return mapData ? mapData->ExportData() : nullptr;
  }
  bool CheckInTile(float x, float y) const { return mapData && mapData->CheckInTile(x, y); }
  const std::shared_ptr<RegionData>& Data() const { return mapData; }
  void SetData(std::shared_ptr<RegionData> data) { mapData = std::move(data); }

  static void Describe(Engine::Class<XSuperMapMainCityTile, Engine::Component>& c);

  bool SyncChildMove = false;
  bool IsShowGrid = true;
  std::shared_ptr<RegionData> mapData;

 private:
  RegionData& EnsureData();
};

}  // namespace XFrameWork::Authoring
