#pragma once

#include "engine/gfx/Pipeline.h"

namespace XFrameWork {

// Lays a drifting fog over the picture of every game camera, the thicker the farther away a pixel is.
class XRenderFogFeature final : public Engine::RenderFeature {
 public:
  void Create() override;
  void AddPasses(Engine::RenderContext& context) override;
  void Dispose() override { Engine::Destroy(m_Material); }

  static void Describe(Engine::Class<XRenderFogFeature, Engine::RenderFeature>& c);

  Engine::Handle<Engine::Shader> m_shader;
  Engine::Color m_FogColor;
  float m_FogDensity = 0;
  float m_NoiseCellSize = 0;
  float m_NoiseRoughness = 0;
  float m_NoisePersistance = 0;
  Engine::Vector3 m_NoiseSpeed;
  float m_NoiseScale = 0;

 private:
  class RenderFogPass;

  void Draw(Engine::RenderContext& context) const;
  void WriteValues(const Engine::Camera& camera) const;

  Engine::Handle<Engine::Material> m_Material;
  std::shared_ptr<RenderFogPass> m_RenderPass;
};

}  // namespace XFrameWork
