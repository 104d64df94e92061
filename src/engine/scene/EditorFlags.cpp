/*
 * Keeps a stored flags value for a scene object in a component that the first write adds; an
 * object without one reads as 0.
 */
#include "engine/scene/EditorFlags.h"

#include "engine/script/Class.h"

namespace Engine {

uint32_t EditorFlags::Of(const SceneObject& object) {
  const Handle<EditorFlags> kept = object.GetComponent<EditorFlags>();
  return kept ? kept->flags : 0;
}

void EditorFlags::Set(SceneObject& object, uint32_t flags) {
  object.GetOrAddComponent<EditorFlags>()->flags = flags;
}

void EditorFlags::Describe(Class<EditorFlags, Component>& c) {
  c.Field<&EditorFlags::flags>("flags", Stored);
}
ENGINE_CLASS(EditorFlags);

}  // namespace Engine
