#pragma once

#include <optional>
#include <unordered_map>

#include "engine/gfx/MeshRenderer.h"
#include "worldmap/border/RibbonBuilder.h"
#include "worldmap/data/XSuperMapBorderInfo.h"

namespace XFrameWork::SuperMap {

// Draws border lines as one ribbon mesh, each line in the colour of its region.
class XSuperMapBorder : public Engine::Component {
 public:
  // Sorted by id, then by index.
  using PointList = std::vector<BorderMeshPointData>;
  // A region that it lacks is white.
  using ColorMap = std::unordered_map<int32_t, Color>;

  float Width() const { return _width; }
  void SetWidth(float width);
  // Marks the ribbon dirty.
  void SetPointList(std::shared_ptr<const PointList> list);
  void SetColorMap(std::shared_ptr<const ColorMap> map) { mRegionColorMap = std::move(map); }
  void SetMesh(const Handle<Engine::Mesh>& mesh);
  void SetMaterial(const Handle<Engine::Material>& mat);

  // Does nothing unless it is dirty.
  void Rebuild();
  void BuildMesh();

 private:
  // Where the line that is being built has its point of index 0.
  struct LineStart {
    size_t point;
    size_t vertex;
  };

  void CheckAndConnectTail(const std::optional<LineStart>& start, size_t endIndex);
  Color ColorOf(const BorderMeshPointData& pointData) const;
  // It stays switched off until it has a material.
  Handle<Engine::MeshRenderer> GetRenderer() const;

  Handle<Engine::Mesh> mMesh;
  bool mDirty = false;
  std::shared_ptr<const PointList> mPointList;
  std::shared_ptr<const ColorMap> mRegionColorMap;
  float _width = 1;
  RibbonBuilder mRibbon;
};

}  // namespace XFrameWork::SuperMap
