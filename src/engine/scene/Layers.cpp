/*
 * Turns a layer's name into its number through the names registered for the enum.
 */
#include "engine/scene/Layers.h"

namespace Engine {

int LayerByName(std::string_view name) {
  return static_cast<int>(EnumOf(typeid(NamedLayer)).ValueOf(name).value_or(-1));
}

ENGINE_ENUM(NamedLayer, "Engine.Layer", Default, IgnoreRaycast, UI, Map);

}  // namespace Engine
