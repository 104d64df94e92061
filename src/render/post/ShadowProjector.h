#pragma once

#include "engine/gfx/MeshRenderer.h"
#include "engine/gfx/RenderTexture.h"
#include "render/KeptMaterial.h"

namespace XFrameWork {

// A soft shadow of the meshes below it. They are drawn along the main light into a small texture, which a box
// projects on whatever lies inside it. The shadow stays as it is from one refresh to the next.
class ShadowProjector final : public Engine::Component {
 public:
  // Does nothing before its first frame.
  void Refresh();

  void OnEnable() override { needUpdate = true; }
  void OnStart() override;
  void OnLateUpdate() override;
  void OnDestroy() override;

  static void Describe(Engine::Class<ShadowProjector, Engine::Component>& c);

  bool AutoSize = true;
  bool AlwasyUpdate = false;
  float ShadowIntensity = 0.8f;
  // In lengths of the box, from its middle towards the light: what lies at the first casts a full shadow, and
  // what lies at the second casts none.
  float FadeStart = -1.5f;
  float FadeEnd = 1.5f;

 private:
  static constexpr int size = 128;

  void FitCubeSize(Engine::Transform& cube) const;
  void RefreshShadow(const Engine::Transform& cube);

  std::vector<Engine::Handle<Engine::MeshRenderer>> targetRenderer;
  KeptMaterial drawShadowToSceneMat{"XShader/Projector"};
  // The first ends up with the blurred shadow.
  Engine::Handle<Engine::RenderTexture> tempRT;
  Engine::Handle<Engine::RenderTexture> tempRT2;
  Engine::Handle<Engine::MeshRenderer> projectorCube;
  bool needUpdate = false;
};

}  // namespace XFrameWork
