#pragma once

#include "engine/scene/Component.h"

namespace XApp {

// Stands in for a map scaler in test scenes, where developers place it by hand; it does nothing. The map's
// scaler interface of the same name is another thing.
class ISuperMapTerrainScaler : public Engine::Component {};

}  // namespace XApp
