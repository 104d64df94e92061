/*
 * Keeps the enabled lights in the order they were enabled, so that the front one is the main light
 * and the next takes over when it is disabled.
 */
#include "engine/gfx/Light.h"

#include "engine/script/Class.h"

namespace Engine {

static std::vector<Light*> gEnabled;

Handle<Light> Light::Main() { return gEnabled.empty() ? nullptr : gEnabled.front(); }
void Light::OnEnable() { gEnabled.push_back(this); }
void Light::OnDisable() { std::erase(gEnabled, this); }

void Light::Describe(Class<Light, Component>& c) {
  c.Publish("Engine.Light");
  c.Property<&Main>("main");
  c.Field<&Light::color>("color");
  c.Field<&Light::intensity>("intensity");
}
ENGINE_CLASS(Light);

}  // namespace Engine
