/*
 * Keeps up to MaxLightNum lights by key, puts them into global shader values together with a mask
 * colour and intensity, and draws a material over the whole screen. Changes to the lights or the
 * mask end in OnRefresh, and the base class decides when Publish or Withdraw runs. The arrays that
 * Publish fills are at file scope and the shader values are global, so two of these features would
 * overwrite each other's lights.
 */
#include "render/features/XRenderScreenLightMaskFeature.h"

#include "engine/script/Class.h"

namespace XFrameWork {

using namespace Engine;

namespace {

constexpr std::string_view kKeyword = "X_SCENE_LIGHT_MASK";

const PropertyId kLightInfo = "_NightLightInfo", kLightInfoExt = "_NightLightInfoExt",
                 kLightNum = "_NightLightNum", kMaskColor = "_SceneLightMaskColor",
                 kIntensity = "_SceneLightIntensity";

// The slots past the number of lights keep what they held.
std::array<Vector4, XRenderScreenLightMaskFeature::MaxLightNum> LightArray, LightExtArray;

// Publish sends the real count and mask through here, Withdraw sends zeros.
void PublishMask(size_t lights, Color color, float intensity) {
  Shader::Globals().SetInt(kLightNum, static_cast<int>(lights));
  Shader::Globals().SetColor(kMaskColor, color);
  Shader::Globals().SetFloat(kIntensity, intensity);
}

}  // namespace

class XRenderScreenLightMaskFeature::ScreenLightMaskPass final : public RenderPass {
 public:
  // After the transparent things, since the map is made of those.
  explicit ScreenLightMaskPass(Handle<Material> material)
      : RenderPass(PassEvent::kBeforeTransparent + 4), _material(std::move(material)) {}

  void Execute(RenderContext& context) override {
    const std::shared_ptr<CommandBuffer> buffer = CommandBuffer::Get(kName);
    buffer->DrawFullScreen(*_material);
    context.Execute(*buffer);
  }

 private:
  Handle<Material> _material;
};

std::string XRenderScreenLightMaskFeature::LightInfo::ToString() const {
  const auto text = [](Vector4 v) { return Concat('(', v.x, ',', v.y, ',', v.z, ',', v.w, ')'); };
  return Concat(text(Params1), ", ", text(Params2));
}

void XRenderScreenLightMaskFeature::Create() {
  SetActive(false);
  Register(kName);
  // The pass takes its own copy of the handle, so another material assigned later does not reach
  // it until Create runs again.
  _pass = std::make_shared<ScreenLightMaskPass>(material);
}

void XRenderScreenLightMaskFeature::AddPasses(RenderContext& context) {
  if (material && context.IsBaseCamera() && context.IsGameCamera()) context.Enqueue(_pass);
}

void XRenderScreenLightMaskFeature::SetMaskColor(Color color) {
  MaskColor = color;
  OnRefresh();
}

void XRenderScreenLightMaskFeature::SetMaskIntensity(float intensity) {
  MaskIntensity = intensity;
  OnRefresh();
}

int XRenderScreenLightMaskFeature::AddLight(const std::string& key, float posX, float posZ, float nearRange,
                                            float farRange) {
  // A far range below the near one becomes the near one plus 1: near 5 and far 3 give 6, while
  // near 5 and far 5 stay as they are. The empty second vector is what makes IsBox false.
  return Store(key, {{posX, Lowered(posZ), nearRange, farRange < nearRange ? nearRange + 1 : farRange}, {}});
}

int XRenderScreenLightMaskFeature::AddLight(const std::string& key, float posX, float posZ, float xLength,
                                            float zLength, float smooth, float rotate) {
  // The 1 that opens the second vector marks a box for IsBox.
  return Store(key, {{posX, Lowered(posZ), smooth, 0}, {1, rotate, xLength, zLength}});
}

int XRenderScreenLightMaskFeature::Store(const std::string& key, LightInfo light) {
  // This limit also keeps Publish from writing past the end of its arrays.
  if (LightMap.size() < MaxLightNum) {
    LightMap.insert_or_assign(key, light);
    OnRefresh();
  }
  // The size less one, not the light's slot: with three lights stored, replacing any of them gives
  // 2.
  return static_cast<int>(LightMap.size()) - 1;
}

void XRenderScreenLightMaskFeature::RemoveLight(const std::string& key) {
  if (LightMap.erase(key)) OnRefresh();
}

void XRenderScreenLightMaskFeature::ClearLight() {
  LightMap.clear();
  OnRefresh();
}

void XRenderScreenLightMaskFeature::SetLightPos(const std::string& key, float posX, float posZ) {
  LightInfo* const light = FindValue(LightMap, key);
  if (!light) return;
  light->Params1.x = posX;
  // With _transform at a height of 2, a z of 10 is stored as 8; without a _transform it stays 10.
  // The height is read now, so a later move of _transform does not shift lights already stored.
  light->Params1.y = Lowered(posZ);
  OnRefresh();
}

void XRenderScreenLightMaskFeature::SetLightRange(const std::string& key, float nearRangeOrXLen,
                                                  float farRangeOrZLen, float smooth) {
  LightInfo* const light = FindValue(LightMap, key);
  if (!light) return;
  // Both kinds keep their pair in z and w, but of different vectors: a circle its near and far
  // range in Params1, a box its lengths in Params2.
  Vector4& lengths = light->IsBox() ? light->Params2 : light->Params1;
  lengths.z = nearRangeOrXLen;
  lengths.w = farRangeOrZLen;
  // A smooth of -1 is 0 away from kKeepSmooth and leaves the old value, while 0.5 is 1.5 away and
  // is stored. A circle has its near range in Params1.z, set just above, so smooth must not touch
  // it.
  if (light->IsBox() && std::abs(smooth - kKeepSmooth) >= 0.01f) light->Params1.z = smooth;
  OnRefresh();
}

std::string XRenderScreenLightMaskFeature::GetAllLightInfo() const {
  std::string lines;
  for (const auto& [key, light] : LightMap) lines += Concat(key, ", ", light, '\n');
  return lines;
}

void XRenderScreenLightMaskFeature::Publish() {
  Shader::SetKeyword(kKeyword, true);
  size_t slot = 0;
  for (const auto& [key, light] : LightMap) {
    LightArray[slot] = light.Params1;
    LightExtArray[slot++] = light.Params2;
  }
  // The whole arrays go out, always 12 long; the count sent below says how many slots are in use.
  Shader::Globals().SetVectorArray(kLightInfo, LightArray);
  Shader::Globals().SetVectorArray(kLightInfoExt, LightExtArray);
  PublishMask(LightMap.size(), MaskColor, MaskIntensity);
}

void XRenderScreenLightMaskFeature::Withdraw() {
  Shader::SetKeyword(kKeyword, false);
  PublishMask(0, kClear, 0);
}

void XRenderScreenLightMaskFeature::Describe(Class<XRenderScreenLightMaskFeature, RenderFeature>& c) {
  using Self = XRenderScreenLightMaskFeature;
  c.Field<&Self::MaskIntensity>("MaskIntensity", Stored);
  c.Field<&Self::MaskColor>("MaskColor", Stored);
  c.Field<&Self::material>("material", Stored);
  c.Field<&Self::_transform>("_transform", Stored);
}
ENGINE_CLASS(XRenderScreenLightMaskFeature);

}  // namespace XFrameWork
