/*
 * Keeps a list of the enabled virtual cameras and picks the live one afresh on each call, so a
 * changed priority counts at once. The list holds bare pointers, so OnDisable has to run before a
 * camera is destroyed.
 */
#include "engine/gfx/VirtualCamera.h"

#include "engine/script/Class.h"

namespace Engine {
namespace {

// In the order in which they were enabled.
std::vector<VirtualCamera*> gEnabled;

}  // namespace

void VirtualCamera::OnEnable() { gEnabled.push_back(this); }
void VirtualCamera::OnDisable() { std::erase(gEnabled, this); }

Handle<VirtualCamera> VirtualCamera::Live() {
  VirtualCamera* live = nullptr;
  for (VirtualCamera* candidate : gEnabled) {
    // With priorities 10, 20 and 20, the >= lets the third replace the second.
    if (!live || candidate->priority >= live->priority) live = candidate;
  }
  return live;
}

void VirtualCamera::Describe(Class<VirtualCamera, Component>& c) {
  c.Publish("Engine.VirtualCamera");
  c.Field<&VirtualCamera::priority>("priority");
  c.Field<&VirtualCamera::orthographicSize>("orthographicSize");
  c.Field<&VirtualCamera::fieldOfView>("fieldOfView");
  c.Field<&VirtualCamera::nearClip>("nearClip");
  c.Field<&VirtualCamera::farClip>("farClip");
  c.Property<&Live>("live");
}
ENGINE_CLASS(VirtualCamera);

}  // namespace Engine
