#pragma once

#include "engine/gfx/Material.h"
#include "engine/gfx/Mesh.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "worldmap/authoring/XSuperMapCommonHelper.h"

namespace XFrameWork::Authoring {

// Outlines an authored area in the editor: a closed line through its points, in one colour. It needs a mesh
// renderer on its object, and adds one when created.
class XSuperMapEditMeshRender final : public Engine::Component {
 public:
  // The editor's material asset for it.
  static constexpr std::string_view MAT_PATH =
      "Assets/Res/_xeditdev_/MapEditorScene/SuperMap/Material/MapSpriteEditor.mat";

  void OnCreate() override;
  // Builds the outline of PointList into its own mesh; fewer than two points draw nothing.
  void Refresh();

  static void Describe(Engine::Class<XSuperMapEditMeshRender, Engine::Component>& c);

  std::vector<Vector3> PointList;
  Engine::Color color{0, 0, 0, 1};
  Handle<Engine::Mesh> mMesh;
  Handle<Engine::Material> mMaterial;
};

}  // namespace XFrameWork::Authoring
