#pragma once

#include <cstdint>
#include <functional>

#include "engine/reflect/ClassInfo.h"

namespace Engine {

// The clocks, in seconds. All but Realtime stand still during a frame.
class Time {
 public:
  // Scaled. Inside a fixed step it is that step's length.
  static float Delta();
  // Never 0.
  static float UnscaledDelta();
  static float FixedDelta() { return 0.02f; }

  // Game time at the start of the frame.
  static float Now() { return static_cast<float>(PreciseNow()); }
  static double PreciseNow();
  static float UnscaledNow() { return static_cast<float>(PreciseUnscaledNow()); }
  static double PreciseUnscaledNow();
  // 1 in the first frame.
  static int32_t FrameCount();

  static float Scale();
  // From 0 to 100; it holds from the next frame.
  static void SetScale(float scale);

  // Real time since the start. With a step set, it too moves by whole steps.
  static double Realtime();
  // Makes every frame last exactly that long; 0 goes back to the clock.
  static void SetStep(float seconds);
  static float Step();
  // Replaces the clock behind Realtime; an empty function restores it.
  static void SetClock(std::function<double()> clock);

  static void Describe(Class<Time>& c);

 private:
  friend class Frame;
  static void BeginFrame();
  static void RunFixedSteps(void (*step)());
  static void Reset();
};

}  // namespace Engine
