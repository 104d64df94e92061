/*
 * Draws the objects chosen by filteringSetting with one override material, whose colour, heights
 * and light offset come from shadowSettings. Those values exist twice: in shadowSettings, which
 * the setters change, and in a copy inside the pass, from which WriteValues fills the material.
 * UpdatePassValues carries them from the first to the second, after each setter and again in
 * SetUpPasses for a game camera. Create has to run before SetUpPasses, which needs the pass to
 * exist.
 */
#include "render/features/XRenderToonShadowFeature.h"

#include "engine/script/Class.h"
#include "render/XRenderManager.h"
#include "render/features/OverridePass.h"

namespace XFrameWork {

using namespace Engine;

class XRenderToonShadowFeature::RenderShadowColorPass final : public OverridePass {
 public:
  using OverridePass::OverridePass;

  ShadowSettings values;

 private:
  void WriteValues(Material& material) const override {
    static const PropertyId kColor = "_ShadowColor", kShadowY = "_ShadowY", kPlaneY = "_PlanWorldPosY",
                            kLightOffset = "_LightOffset";
    material.SetColor(kColor, values.shadowColor);
    material.SetFloat(kShadowY, values.shadowY);
    material.SetFloat(kPlaneY, values.planWorldPosY);
    material.SetVector(kLightOffset, {values.lightOffset, 0});
  }
};

void XRenderToonShadowFeature::Create() {
  // With no shader, a material already held in the _material field is kept. This has to be settled
  // before the next line, which hands the material to the pass.
  if (shadowSettings.shader) _material = Material::New(shadowSettings.shader);
  _shadowRenderPass = std::make_shared<RenderShadowColorPass>(_event, _material);
  XRenderManager::AddRendererFeature(Name(), this);
}

void XRenderToonShadowFeature::AddPasses(RenderContext& context) {
  if (context.IsBaseCamera() && _material) context.Enqueue(_shadowRenderPass);
}

void XRenderToonShadowFeature::SetUpPasses(RenderContext& context) {
  if (!context.IsGameCamera()) return;
  // Picks up fields of shadowSettings that were written directly, without a setter.
  UpdatePassValues();
  // The filter is handed over each time, so a change to it needs no new Create; _event, in
  // contrast, is read only there.
  _shadowRenderPass->SetFilter(filteringSetting.renderQueue, filteringSetting.shadowLayerMask);
}

void XRenderToonShadowFeature::SetShadowColor(Color color) {
  shadowSettings.shadowColor = color;
  UpdatePassValues();
}

void XRenderToonShadowFeature::SetShadowY(float shadowY, float worldY) {
  shadowSettings.shadowY = shadowY;
  shadowSettings.planWorldPosY = worldY;
  UpdatePassValues();
}

void XRenderToonShadowFeature::SetLightOffset(Vector3 offset) {
  shadowSettings.lightOffset = offset;
  UpdatePassValues();
}

void XRenderToonShadowFeature::UpdatePassValues() {
  // A setter may be called before Create has made the pass. Its value then waits in shadowSettings
  // until SetUpPasses copies it.
  if (_shadowRenderPass) _shadowRenderPass->values = shadowSettings;
}

void XRenderToonShadowFeature::FilterSetting::Describe(Class<FilterSetting>& c) {
  c.Field<&FilterSetting::renderQueue>("renderQueue", Stored);
  c.Field<&FilterSetting::shadowLayerMask>("shadowLayerMask", Stored);
}
ENGINE_CLASS(XRenderToonShadowFeature::FilterSetting);

void XRenderToonShadowFeature::ShadowSettings::Describe(Class<ShadowSettings>& c) {
  // A new shader takes effect only through Create, where the material is made; the other fields
  // reach the material by way of UpdatePassValues.
  c.Field<&ShadowSettings::shader>("shader", Stored);
  c.Field<&ShadowSettings::shadowColor>("shadowColor", Stored);
  c.Field<&ShadowSettings::lightOffset>("lightOffset", Stored);
  c.Field<&ShadowSettings::planWorldPosY>("planWorldPosY", Stored);
  c.Field<&ShadowSettings::shadowY>("shadowY", Stored);
}
ENGINE_CLASS(XRenderToonShadowFeature::ShadowSettings);

void XRenderToonShadowFeature::Describe(Class<XRenderToonShadowFeature, RenderFeature>& c) {
  c.Field<&XRenderToonShadowFeature::_event>("_event", Stored);
  c.Field<&XRenderToonShadowFeature::filteringSetting>("filteringSetting", Stored);
  c.Field<&XRenderToonShadowFeature::shadowSettings>("shadowSettings", Stored);
  c.Field<&XRenderToonShadowFeature::_material>("_material", Stored);
}
ENGINE_CLASS(XRenderToonShadowFeature);

}  // namespace XFrameWork
