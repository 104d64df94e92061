/*
 * Keeps render features and shaders by name, and applies the boot's choices to them. Features
 * enter the registry through a static call, before or after the boot hands over its list; the list
 * is applied at both moments, so either order gives the same switches. Registry and list are
 * file-level state that a release hook empties, while the shader library, the pipeline override
 * and the uber material belong to the manager. Calls that concern one feature look it up anew and
 * do nothing when it is absent.
 */
#include "render/XRenderManager.h"

#include "engine/assets/AssetBundle.h"
#include "engine/base/OrderedMap.h"
#include "engine/gfx/RenderSettings.h"
#include "engine/host/Platform.h"
#include "engine/scene/Frame.h"
#include "engine/script/Class.h"
#include "render/features/XRenderToonShadowFeature.h"

namespace XFrameWork {

using namespace Engine;

namespace {

// The toon-shadow search walks this map and stops at its first match, so the order of the entries
// decides which feature is driven.
OrderedMap<std::string, Handle<RenderFeature>> gRendererFeatures;
// The boot list; empty until a boot has named a feature.
std::vector<std::string> gInitActiveFeatures;

// Entries are not removed anywhere else, so the handles in these statics are let go here.
const FrameHook kRelease(Phase::Release, [] {
  gRendererFeatures.clear();
  gInitActiveFeatures.clear();
});

// An empty list leaves the switch as it was. With a list of "A" and "B", a feature "A" is switched
// on and a feature "C" off.
void ApplyBootList(const std::string& name, const Handle<RenderFeature>& feature) {
  if (feature && !gInitActiveFeatures.empty())
    feature->SetActive(std::ranges::count(gInitActiveFeatures, name) > 0);
}

Handle<XRenderToonShadowFeature> FindToonShadow() {
  for (const auto& [name, feature] : gRendererFeatures) {
    if (const auto shadow = feature.As<XRenderToonShadowFeature>()) return shadow;
  }
  return nullptr;
}

}  // namespace

void XRenderManager::OnCreate() {
  mManagerName = XManagerName::Render;
  gInstance = this;
}

void XRenderManager::OnDestroy() {
  OnDestroyBefore();
  // A newer manager may have entered itself in its own OnCreate; the test keeps an older one from
  // clearing that entry.
  if (gInstance == this) gInstance = nullptr;
  XUManager::OnDestroy();
}

void XRenderManager::InitPipeline(const Handle<PipelineAsset>& asset,
                                  const std::vector<std::string>& renderFeatures) {
  pipelineAsset = asset;
  UpdatePipeline();
  // An empty argument keeps the list of an earlier boot, which goes on deciding for features that
  // register later.
  if (!renderFeatures.empty()) {
    gInitActiveFeatures = renderFeatures;
    for (const auto& [name, feature] : gRendererFeatures) ApplyBootList(name, feature);
  }
  ResetUberPostMaterial();
}

void XRenderManager::AddRendererFeature(const std::string& name, const Handle<RenderFeature>& feature) {
  // An entry whose feature has been destroyed tests as empty, so its name can be taken again and
  // the dead handle is overwritten.
  if (GetRenderFeature(name)) return;
  gRendererFeatures.insert_or_assign(name, feature);
  ApplyBootList(name, feature);
}

Handle<RenderFeature> XRenderManager::GetRenderFeature(const std::string& name) {
  const Handle<RenderFeature>* feature = FindValue(gRendererFeatures, name);
  return feature ? *feature : nullptr;
}

void XRenderManager::SetRendererFeatureActive(const std::string& name, bool bActive) {
  if (const Handle<RenderFeature> feature = GetRenderFeature(name)) feature->SetActive(bActive);
}

void XRenderManager::InitShaderLib(AssetBundle* shaderAb) {
  if (!shaderAb) return;
  for (const Handle<Shader>& shader : shaderAb->LoadAll<Shader>()) {
    mShaderLib[shader->Name()] = shader;
    // The uber material may have been fetched before its shader was loaded, so the switch is tried
    // again when that name arrives.
    if (shader->Name() == m_UberPostName) UpdateUberShader();
  }
}

Handle<Shader> XRenderManager::GetShader(const std::string& name) const {
  const Handle<Shader>* shader = FindValue(mShaderLib, name);
  // A library entry can outlast its shader. Its handle is then empty, and the engine's lookup
  // takes over.
  return shader && *shader ? *shader : Shader::Find(name);
}

void XRenderManager::SetUberPostShader(std::string shaderName) {
  m_UberPostName = std::move(shaderName);
  UpdateUberShader();
}

void XRenderManager::ResetUberPostMaterial() {
  if (!Camera::Main()) return;
  m_uberMaterial = Pipeline::UberMaterial();
  UpdateUberShader();
}

void XRenderManager::UpdateUberShader() {
  if (!m_uberMaterial) return;
  // If the name is not found, the material keeps the shader it has.
  if (const Handle<Shader> shader = Shader::Find(m_UberPostName)) m_uberMaterial->SetShader(shader);
}

void XRenderManager::SetQuality(int quality) {
  constexpr std::array kDesktopScales{2.f, 1.f, 0.85f};
  constexpr std::array kOtherScales{1.f, 0.85f, 0.7f};
  const auto& scales = CurrentPlatform() == Platform::Desktop ? kDesktopScales : kOtherScales;
  // Any number but 0 and 1, negative ones included, takes the last scale. On the desktop 0 gives
  // 2, 1 gives 1, and both 2 and 7 give 0.85.
  Pipeline::SetRenderScale(quality == 0 || quality == 1 ? scales[quality] : scales.back());
}

void XRenderManager::SetEnvironmentColor(Color skyColor, Color equatorColor, Color groundColor) {
  RenderSettings::current.ambientSkyColor = skyColor;
  RenderSettings::current.ambientEquatorColor = equatorColor;
  RenderSettings::current.ambientGroundColor = groundColor;
}

void XRenderManager::SetToonShadowColor(Color color) {
  if (const auto shadow = FindToonShadow()) shadow->SetShadowColor(color);
}

void XRenderManager::SetToonShadowY(float shadowY, float worldY) {
  if (const auto shadow = FindToonShadow()) shadow->SetShadowY(shadowY, worldY);
}

void XRenderManager::SetToonShadowLightOffset(Vector3 offset) {
  if (const auto shadow = FindToonShadow()) shadow->SetLightOffset(offset);
}

// The light-mask and fog methods are published separately, by DescribeScreenEffects.
void XRenderManager::Describe(Class<XRenderManager, XUManager>& c) {
  c.Publish("XFrameWork.XRenderManager");
  c.Property<&Instance>("Instance");
  c.Field<&XRenderManager::pipelineAsset>("pipelineAsset");
  c.Method<&XRenderManager::UpdatePipeline>("UpdatePipeline");
  c.Method<&XRenderManager::ResetPipeline>("ResetPipeline");
  c.Method<&XRenderManager::SetRendererFeatureActive>("SetRendererFeatureActive");
  c.Method<&XRenderManager::SetUberPostShader>("SetUberPostShader");
  c.Method<&XRenderManager::ResetUberPostMaterial>("ResetUberPostMaterial");
  c.Method<&XRenderManager::SetQuality>("SetQuality");
  c.Method<&XRenderManager::SetEnvironmentColor>("SetEnvironmentColor");
  c.Method<&XRenderManager::SetToonShadowColor>("SetToonShadowColor");
  c.Method<&XRenderManager::SetToonShadowY>("SetToonShadowY");
  c.Method<&XRenderManager::SetToonShadowLightOffset>("SetToonShadowLightOffset");
}
ENGINE_CLASS(XRenderManager);

}  // namespace XFrameWork
