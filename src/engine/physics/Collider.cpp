/*
 * Keeps one list of the enabled colliders and describes hits to scripts. A collider joins on
 * enable and leaves on disable by its ticket, so a subclass that overrides either method must
 * still call it here, or the list no longer matches what is enabled.
 */
#include "engine/physics/Collider.h"

#include "engine/script/Class.h"

namespace Engine {
namespace {

EnabledList<Collider> gEnabled;

}  // namespace

Handle<SceneObject> RaycastHit::GetSceneObject() const {
  // A miss has no collider, and so gives no object.
  return collider ? collider->GetSceneObject() : nullptr;
}

std::span<Collider* const> Collider::AllEnabled() { return gEnabled.Members(); }
void Collider::OnEnable() { gEnabled.Join(this, mTicket); }
void Collider::OnDisable() { gEnabled.Leave(mTicket); }

void RaycastHit::Describe(Class<RaycastHit>& c) {
  c.Publish("Engine.RaycastHit");
  c.Field<&RaycastHit::collider>("collider", ReadOnly);
  c.Property<&RaycastHit::GetSceneObject>("sceneObject");
  c.Field<&RaycastHit::point>("point", ReadOnly);
  c.Field<&RaycastHit::normal>("normal", ReadOnly);
  c.Field<&RaycastHit::distance>("distance", ReadOnly);
}
ENGINE_CLASS(RaycastHit);

void Collider::Describe(Class<Collider, Component>& c) {
  c.Publish("Engine.Collider");
  c.Property<&Collider::WorldBounds>("bounds");
}
ENGINE_CLASS(Collider);

}  // namespace Engine
