/*
 * Holds the fog and ambient light of the scene and hands them to shaders as globals. Scripts
 * change the one current instance through static accessors, and each camera publishes it as it
 * begins to draw, so a change shows from the next camera on. The main light is looked up anew each
 * time and goes out with the rest.
 */
#include "engine/gfx/RenderSettings.h"

#include "engine/gfx/Light.h"
#include "engine/gfx/Shader.h"
#include "engine/scene/Frame.h"
#include "engine/script/Class.h"

namespace Engine {
namespace {

// Puts all settings back to their defaults in the Release phase, so nothing that scripts set
// outlasts it.
const FrameHook kReset(Phase::Release, [] { RenderSettings::current = {}; });

template <auto Field>
auto GetSetting() {
  return RenderSettings::current.*Field;
}

// Taking the type from GetSetting, which returns by value, gives the plain type of the field, so
// one template serves flags, numbers and colours.
template <auto Field>
void SetSetting(decltype(GetSetting<Field>()) value) {
  RenderSettings::current.*Field = value;
}

// Scripts see the fields of the current settings as the class's own.
template <auto Field>
void DescribeSetting(Class<RenderSettings>& c, std::string_view name) {
  c.Property<&GetSetting<Field>, &SetSetting<Field>>(name);
}

// Without a light, things are lit in white from above and behind a camera that looks along +z.
void PublishLight(PropertyBlock& globals) {
  static const PropertyId kDirection = "_LightDirection", kColor = "_LightColor";
  const Handle<Light> light = Light::Main();
  const Vector3 forward = light ? light->GetTransform()->Forward() : FromEuler({50, 50, 0}) * kForward;
  globals.SetVector(kDirection, {forward, 0});
  // The shader gets a single colour with the intensity multiplied in; a red of 0.5 at intensity 2
  // arrives as 1.
  globals.SetColor(kColor, light ? light->color * light->intensity : kWhite);
}

}  // namespace

RenderSettings RenderSettings::current;

void RenderSettings::Publish() const {
  static const PropertyId kFogColor = "_SceneFogColor", kFogParams = "_SceneFogParams", kSky = "_AmbientSky",
                          kEquator = "_AmbientEquator", kGround = "_AmbientGround";
  PropertyBlock& globals = Shader::Globals();
  globals.SetColor(kFogColor, fogColor);
  // With fog off, x is 0 and the prelude's WithFog returns the colour untouched. Otherwise x is
  // the number of the mode, so the values of FogMode must agree with the tests for 1 and 2 there.
  globals.SetVector(kFogParams,
                    {fog ? static_cast<int>(fogMode) : 0, fogDensity, fogStartDistance, fogEndDistance});
  globals.SetColor(kSky, ambientSkyColor);
  globals.SetColor(kEquator, ambientEquatorColor);
  globals.SetColor(kGround, ambientGroundColor);
  PublishLight(globals);
}

void RenderSettings::Describe(Class<RenderSettings>& c) {
  c.Publish("Engine.RenderSettings");
  DescribeSetting<&RenderSettings::fog>(c, "fog");
  DescribeSetting<&RenderSettings::fogMode>(c, "fogMode");
  DescribeSetting<&RenderSettings::fogColor>(c, "fogColor");
  DescribeSetting<&RenderSettings::fogDensity>(c, "fogDensity");
  DescribeSetting<&RenderSettings::fogStartDistance>(c, "fogStartDistance");
  DescribeSetting<&RenderSettings::fogEndDistance>(c, "fogEndDistance");
  DescribeSetting<&RenderSettings::ambientSkyColor>(c, "ambientSkyColor");
  DescribeSetting<&RenderSettings::ambientEquatorColor>(c, "ambientEquatorColor");
  DescribeSetting<&RenderSettings::ambientGroundColor>(c, "ambientGroundColor");
}
ENGINE_CLASS(RenderSettings);
ENGINE_ENUM(FogMode, "Engine.FogMode", Linear, Exponential, ExponentialSquared);

}  // namespace Engine
