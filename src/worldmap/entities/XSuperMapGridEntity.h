#pragma once

#include "engine/gfx/MeshRenderer.h"
#include "worldmap/modules/SuperMapInterfaces.h"

namespace XFrameWork::SuperMap {

// One quad over the whole map, whose texture repeats once for each unit.
class XSuperMapGridEntity final : public Engine::Component, public ISuperMapEntity {
 public:
  // Builds it over the next frames. It then appears, unless it has been hidden meanwhile.
  void Init(const EntityDataPtr& data, const Handle<Transform>& root) override;
  // Showing does nothing until it is built.
  void Show(bool isShow) override;
  void Release() override {}
  void Destroy() override {}

 private:
  Engine::Task Build(Handle<SceneObject> host);
  void OnMaterialLoad(const Handle<Engine::Object>& asset, const std::string& path);

  Handle<Engine::Mesh> mMesh;
  bool mInited = false;
};

}  // namespace XFrameWork::SuperMap
