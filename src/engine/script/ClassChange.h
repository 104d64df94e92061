#pragma once

#include "engine/reflect/Object.h"

namespace Engine::Script {

// For an object that has succeeded one of another class: gives the scripts' references its members.
void FollowClassChange(const Object& object);

}  // namespace Engine::Script
