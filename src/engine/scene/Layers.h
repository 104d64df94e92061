#pragma once

#include <string_view>

#include "engine/scene/SceneObject.h"

namespace Engine {

// The layers that have a name. Games use the others by number.
enum class NamedLayer { Default = 0, IgnoreRaycast = 2, UI = 5, Map = 8 };

constexpr LayerMask MaskOf(NamedLayer layer) { return 1 << static_cast<int>(layer); }
// -1 for a name that no layer has.
int LayerByName(std::string_view name);

}  // namespace Engine
