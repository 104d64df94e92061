/*
 * Advances a progress by frame time in a coroutine, which the caller starts and may stop early.
 */
#include "render/Fade.h"

#include "engine/scene/Time.h"

namespace XFrameWork {

using namespace Engine;

Task Fade(float duration, Callback<void(float)> show, Callback<void()> endCall) {
  // The negated test also catches NaN, for which the loop below would not run either.
  if (!(duration > 0)) show(1);
  for (float time = 0; time < duration;) {
    time += Time::Delta();
    show(Clamp01(time / duration));
    co_await NextFrame();
  }
  co_await NextFrame();
  endCall();
}

}  // namespace XFrameWork
