#pragma once

#include "engine/scene/Transform.h"

namespace XFrameWork {

// XUtility's member of that name, for the framework's own use. It does nothing unless the transform carries a
// director with a timeline and a graph.
void SetTimlinePlaySpeed(Engine::Transform& timeline, double speed);

}  // namespace XFrameWork
