#pragma once

#include "engine/scene/SceneObject.h"

namespace Engine {

// The flags that an editor's tools keep for an object, stored with it. Nothing at run time reads them.
class EditorFlags final : public Component {
 public:
  // The editor may not change the object.
  static constexpr uint32_t kNotEditable = 8;

  // 0 for an object that has none.
  static uint32_t Of(const SceneObject& object);
  // Adds the component when the object has none.
  static void Set(SceneObject& object, uint32_t flags);

  static void Describe(Class<EditorFlags, Component>& c);

  uint32_t flags = 0;
};

}  // namespace Engine
