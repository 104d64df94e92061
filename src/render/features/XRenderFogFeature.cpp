/*
 * Covers a game camera's picture with fog by one blit, using a material made from m_shader. Create
 * builds the material and the pass, AddPasses queues the pass for a game camera, and the pass's
 * Execute calls back into the feature's Draw. Draw copies the feature's fields into the material
 * just before the blit, so a changed field needs no further call to take effect.
 */
#include "render/features/XRenderFogFeature.h"

#include "engine/script/Class.h"
#include "render/XRenderManager.h"

namespace XFrameWork {

using namespace Engine;

class XRenderFogFeature::RenderFogPass final : public RenderPass {
 public:
  explicit RenderFogPass(const XRenderFogFeature& feature)
      : RenderPass(PassEvent::kBeforePostProcessing), mFeature(feature) {}

  void Execute(RenderContext& context) override { mFeature.Draw(context); }

 private:
  // A pass is queued within one frame, and a feature's memory lasts as long.
  const XRenderFogFeature& mFeature;
};

void XRenderFogFeature::Create() {
  // Without a shader no material is made here. The pass is still queued, and Draw then returns
  // before it touches the material.
  if (m_shader) m_Material = Material::New(m_shader);
  m_RenderPass = std::make_shared<RenderFogPass>(*this);
  XRenderManager::AddRendererFeature(Name(), this);
}

void XRenderFogFeature::AddPasses(RenderContext& context) {
  if (context.IsGameCamera()) context.Enqueue(m_RenderPass);
}

void XRenderFogFeature::Draw(RenderContext& context) const {
  if (!m_Material) return;
  WriteValues(context.GetCamera());
  const std::shared_ptr<CommandBuffer> buffer = CommandBuffer::Get("FogBlit");
  buffer->Blit(context.ColorTarget(), context.ColorTarget(), m_Material, 0);
  context.Execute(*buffer);
}

void XRenderFogFeature::WriteValues(const Camera& camera) const {
  static const PropertyId kDensity = "_FogDensity", kColor = "_FogColor", kCellSize = "_NoiseCellSize",
                          kRoughness = "_NoiseRoughness", kPersistence = "_NoisePersistance",
                          kSpeed = "_NoiseSpeed", kScale = "_NoiseScale", kInverseView = "_InverseView";
  m_Material->SetFloat(kDensity, m_FogDensity);
  m_Material->SetColor(kColor, m_FogColor);
  m_Material->SetFloat(kCellSize, m_NoiseCellSize);
  m_Material->SetFloat(kRoughness, m_NoiseRoughness);
  m_Material->SetFloat(kPersistence, m_NoisePersistance);
  // The property takes four parts, so the three of the speed are followed by a 0.
  m_Material->SetVector(kSpeed, {m_NoiseSpeed, 0});
  m_Material->SetFloat(kScale, m_NoiseScale);
  // The one value that comes from the camera. The game cameras share this material, so it is
  // written again at each draw.
  m_Material->SetMatrix(kInverseView, camera.CameraToWorld());
}

void XRenderFogFeature::Describe(Class<XRenderFogFeature, RenderFeature>& c) {
  c.Field<&XRenderFogFeature::m_shader>("m_shader", Stored);
  c.Field<&XRenderFogFeature::m_FogColor>("m_FogColor", Stored);
  c.Field<&XRenderFogFeature::m_FogDensity>("m_FogDensity", Stored);
  c.Field<&XRenderFogFeature::m_NoiseCellSize>("m_NoiseCellSize", Stored);
  c.Field<&XRenderFogFeature::m_NoiseRoughness>("m_NoiseRoughness", Stored);
  c.Field<&XRenderFogFeature::m_NoisePersistance>("m_NoisePersistance", Stored);
  c.Field<&XRenderFogFeature::m_NoiseSpeed>("m_NoiseSpeed", Stored);
  c.Field<&XRenderFogFeature::m_NoiseScale>("m_NoiseScale", Stored);
}
ENGINE_CLASS(XRenderFogFeature);

}  // namespace XFrameWork
