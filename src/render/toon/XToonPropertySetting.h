#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/gfx/Renderer.h"

namespace XFrameWork {

// Tells the toon shaders below it, after every frame, which way a node faces, and lays covers over them.
// Each time it is enabled, and again before its first frame, it collects the renderers anew: the covers that
// lie on them then stay for good.
class XToonPropertySetting final : public Engine::Component {
 public:
  bool HasCorverMat(const std::string& key) const { return mCoverMaterials.contains(key); }
  bool HasAnyCorverMat() const { return !mCoverMaterials.empty(); }
  // A key that is there keeps its material.
  void AddCorverMat(const std::string& key, const Engine::Handle<Engine::Material>& mat, float coverVal);
  void RemoveCorverMat(const std::string& key);
  void ClearCorverMat();
  // Without a texture, the renderers keep the one before.
  void SetCorverMap(const Engine::Handle<Engine::Texture>& coverTex, float coverVal);

  void OnCreate() override;
  void OnEnable() override { CollectRenderers(); }
  void OnStart() override { CollectRenderers(); }
  void OnLateUpdate() override;

  static void Describe(Engine::Class<XToonPropertySetting, Engine::Component>& c);

  // Its own transform when empty.
  Engine::Handle<Engine::Transform> followNode;
  // Creation resets these four, whatever was stored.
  Engine::Handle<Engine::Texture> coverMap;
  float coverValue = 0;
  float intensity = 1;
  float outlineScale = 1;
  // In the node's space.
  Engine::Vector3 FollowForwardVector = Engine::kForward;
  Engine::Vector3 FollowRightVector = Engine::kRight;

 private:
  struct CToonRendererInfo {
    Engine::Handle<Engine::Renderer> renderer;
    std::vector<Engine::Handle<Engine::Material>> initMaterials;
  };

  void CollectRenderers();
  void HandOutMaterials() const;
  void HandOutBlock();

  Engine::OrderedMap<std::string, Engine::Handle<Engine::Material>> mCoverMaterials;
  std::vector<CToonRendererInfo> mRendererInfos;
  Engine::PropertyBlock mPropertyBlock;
};

}  // namespace XFrameWork
