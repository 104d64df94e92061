/*
 * Registers the component's class with the engine and adds no behaviour.
 */
#include "diagnostics/testscenes/ISuperMapTerrainScaler.h"

#include "engine/script/Class.h"

namespace XApp {

ENGINE_CLASS(ISuperMapTerrainScaler);

}  // namespace XApp
