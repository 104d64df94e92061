#pragma once

#include "engine/base/Callback.h"
#include "engine/math/Math.h"
#include "engine/scene/Task.h"

namespace XFrameWork {

// Shows a progress that rises to 1, once a frame and first inside the start; without a duration, only the 1.
// `endCall` comes a frame after the fade is over, and may start another in this one's place.
Engine::Task Fade(float duration, Engine::Callback<void(float)> show, Engine::Callback<void()> endCall);

// Exactly `to` at the end.
template <class T>
T Faded(const T& from, const T& to, float progress) {
  return progress == 1 ? to : Engine::Lerp(from, to, progress);
}

}  // namespace XFrameWork
