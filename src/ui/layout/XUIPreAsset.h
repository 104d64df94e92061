#pragma once

#include "engine/gfx/Pipeline.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
class Material;
}

namespace XFrameWork {

// Holds materials by name and render pipeline assets on a template, so that they load with it.
class XUIPreAsset : public Engine::Component {
 public:
  // Empties the names and the materials; the pipeline assets stay.
  void Clear();
  void AddMaterial(std::string name, const Engine::Handle<Engine::Material>& mat);
  // The material of the first entry with that name.
  Engine::Handle<Engine::Material> FindMaterial(std::string_view name) const;

  static void Describe(Engine::Class<XUIPreAsset, Engine::Component>& c);

  std::vector<std::string> matNameList;
  // Parallel to the names.
  std::vector<Engine::Handle<Engine::Material>> matList;
  std::vector<Engine::Handle<Engine::PipelineAsset>> pipelineAssetList;
};

}  // namespace XFrameWork
