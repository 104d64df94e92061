/*
 * Draws the objects of chosen layers again with an outline material. Create settles the material,
 * builds the pass around it and registers the feature. SetUpPasses copies the settings and the
 * filter into the pass for a game camera, and the pass writes the values into the material when it
 * executes. Changes to color, width or filter therefore show without another Create, while the
 * event and the shader are read only there.
 */
#include "render/features/XRenderColorOutlineFeature.h"

#include "engine/script/Class.h"
#include "render/XRenderManager.h"
#include "render/features/OverridePass.h"

namespace XFrameWork {

using namespace Engine;

class XRenderColorOutlineFeature::RenderOutlineColorPass final : public OverridePass {
 public:
  using OverridePass::OverridePass;

  // The pass works on its own copy, so it needs no pointer back to the feature.
  OutlineSettings values;

 private:
  void WriteValues(Material& material) const override {
    // Static, so the names are turned into ids once. They have to match the shader's properties
    // letter for letter.
    static const PropertyId kColor = "_OutlineColor", kWidth = "_OutlineWidth", kUniform = "_UnifromWidth";
    material.SetColor(kColor, values._outlineColor);
    material.SetFloat(kWidth, values._outlineWidth);
    material.SetFloat(kUniform, values._unifromWidth);
  }
};

void XRenderColorOutlineFeature::Create() {
  // A configured shader replaces the stored material; without one, that material is used as it is.
  if (_outlineSettings._shader) _material = Material::New(_outlineSettings._shader);
  _outlineRenderPass = std::make_shared<RenderOutlineColorPass>(_event, _material);
  XRenderManager::AddRendererFeature(Name(), this);
}

void XRenderColorOutlineFeature::AddPasses(RenderContext& context) {
  // The pass dereferences its material, so it must not be enqueued without one.
  if (_material) context.Enqueue(_outlineRenderPass);
}

void XRenderColorOutlineFeature::SetUpPasses(RenderContext& context) {
  // For other cameras the pass keeps what the last game camera gave it.
  if (!context.IsGameCamera()) return;
  _outlineRenderPass->values = _outlineSettings;
  _outlineRenderPass->SetFilter(_filteringSetting._renderQueue, _filteringSetting._outlineLayerMask);
}

void XRenderColorOutlineFeature::FilterSetting::Describe(Class<FilterSetting>& c) {
  c.Field<&FilterSetting::_renderQueue>("_renderQueue", Stored);
  c.Field<&FilterSetting::_outlineLayerMask>("_outlineLayerMask", Stored);
}
ENGINE_CLASS(XRenderColorOutlineFeature::FilterSetting);

void XRenderColorOutlineFeature::OutlineSettings::Describe(Class<OutlineSettings>& c) {
  c.Field<&OutlineSettings::_shader>("_shader", Stored);
  c.Field<&OutlineSettings::_outlineColor>("_outlineColor", Stored);
  c.Field<&OutlineSettings::_outlineWidth>("_outlineWidth", Stored);
  c.Field<&OutlineSettings::_unifromWidth>("_unifromWidth", Stored);
}
ENGINE_CLASS(XRenderColorOutlineFeature::OutlineSettings);

void XRenderColorOutlineFeature::Describe(Class<XRenderColorOutlineFeature, RenderFeature>& c) {
  c.Field<&XRenderColorOutlineFeature::_event>("_event", Stored);
  c.Field<&XRenderColorOutlineFeature::_material>("_material", Stored);
  c.Field<&XRenderColorOutlineFeature::_filteringSetting>("_filteringSetting", Stored);
  c.Field<&XRenderColorOutlineFeature::_outlineSettings>("_outlineSettings", Stored);
}
ENGINE_CLASS(XRenderColorOutlineFeature);

}  // namespace XFrameWork
