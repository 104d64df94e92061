#pragma once

#include "engine/gfx/Material.h"
#include "engine/gfx/Mesh.h"
#include "engine/scene/Component.h"
#include "worldmap/border/RibbonBuilder.h"

namespace XFrameWork::SuperMap::Editor {

struct XSuperMapBorderMeshData {
  static void Describe(Engine::Class<XSuperMapBorderMeshData>& c);

  int32_t id = 0;
  float width = 1;
  std::vector<Vector3> pointList;
};

// The ribbon of a border that is being drawn: the map's border ribbon over one polyline, broken before the
// point at `skip`. Changes take effect at the next rebuild.
class XSuperMapBorderMesh final : public Engine::Component {
 public:
  float Width() const { return MeshData.width; }
  void SetWidth(float width) { MeshData.width = width; }
  const std::vector<Vector3>& PointList() const { return MeshData.pointList; }
  // Rebuilds.
  void SetPointList(std::vector<Vector3> points);

  // Gives the object a mesh of its own to build into.
  void Init();
  void SetMaterial(const Handle<Engine::Material>& mat);
  void AddPoint(Vector3 point);
  // Shows the line with one more point, until the next rebuild, and leaves the point list as it was.
  void PreviewPoint(Vector3 point);
  void ForceRebuild();
  // Only when something changed.
  void Rebuild();

  static void Describe(Engine::Class<XSuperMapBorderMesh, Engine::Component>& c);

  // The index of the point before which the ribbon breaks; -1 for none.
  int32_t skip = -1;
  bool mDirty = false;
  Handle<Engine::Mesh> mMesh;
  XSuperMapBorderMeshData MeshData;

 private:
  void BuildMesh();
  void CloseIfLoop();

  RibbonBuilder mRibbon;
};

}  // namespace XFrameWork::SuperMap::Editor
