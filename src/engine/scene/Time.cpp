/*
 * Keeps the engine's clocks in gClocks and moves them on once a frame. BeginFrame takes the
 * frame's length from the fixed step or the real clock, derives the scaled and unscaled times, and
 * adds the scaled one to a backlog. RunFixedSteps, called after it, works that backlog off in
 * equal steps.
 */
#include "engine/scene/Time.h"

#include <chrono>

#include "engine/base/ScopeExit.h"
#include "engine/script/Class.h"

namespace Engine {
namespace {

// After a stall the game slows down, and does not jump.
constexpr float kLongestDelta = 1.f / 3;
// Keeps the unscaled delta above 0 even if the clock stood still or a replaced one went backwards.
constexpr float kShortestDelta = 1e-5f;
constexpr float kLargestScale = 100;

struct Clocks {
  std::function<double()> replacement;
  float step = 0;
  double stepped = 0;
  // Empty when there is no earlier frame to measure from; the next measured frame then counts as
  // FixedDelta.
  std::optional<double> lastFrameStart;

  float scale = 1;
  float delta = 0;
  float unscaledDelta = Time::FixedDelta();
  double now = 0;
  double unscaledNow = 0;
  // Game time not yet covered by fixed steps. The remainder carries over to the next frame.
  double fixedBacklog = 0;
  int32_t frame = 0;
};

Clocks gClocks;
const auto gStart = std::chrono::steady_clock::now();

}  // namespace

float Time::Delta() { return gClocks.delta; }
float Time::UnscaledDelta() { return gClocks.unscaledDelta; }
double Time::PreciseNow() { return gClocks.now; }
double Time::PreciseUnscaledNow() { return gClocks.unscaledNow; }
int32_t Time::FrameCount() { return gClocks.frame; }
float Time::Scale() { return gClocks.scale; }

void Time::SetScale(float scale) {
  // Written as a negation so that NaN is refused too.
  if (!(scale >= 0 && scale <= kLargestScale))
    throw ArgumentError("scale", Concat("the time scale must be from 0 to 100, got ", scale));
  gClocks.scale = scale;
}

// A replaced clock goes before a set step, and that before the system's steady clock.
double Time::Realtime() {
  if (gClocks.replacement) return gClocks.replacement();
  if (gClocks.step > 0) return gClocks.stepped;
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - gStart).count();
}

void Time::SetStep(float seconds) {
  if (!(seconds >= 0 && seconds <= 3600))
    throw ArgumentError("seconds", Concat("a frame's length must be from 0 to 3600, got ", seconds));
  gClocks.step = seconds;
  // Otherwise the first measured frame would span two different clocks, or all the time spent
  // stepping.
  gClocks.lastFrameStart.reset();
}

float Time::Step() { return gClocks.step; }

void Time::SetClock(std::function<double()> clock) {
  gClocks.replacement = std::move(clock);
  gClocks.lastFrameStart.reset();
}

void Time::BeginFrame() {
  Clocks& c = gClocks;
  ++c.frame;
  if (c.step > 0) {
    c.stepped += c.step;
    c.unscaledDelta = c.step;
    c.delta = c.step * c.scale;
  } else {
    const double start = Realtime();
    const double elapsed = c.lastFrameStart ? start - *c.lastFrameStart : FixedDelta();
    c.lastFrameStart = start;
    c.unscaledDelta = std::max(static_cast<float>(elapsed), kShortestDelta);
    // The cap comes before the scale. After a stall of 2 seconds at scale 1, unscaledDelta is 2
    // but delta is 1/3. A set step is not capped.
    c.delta = std::min(c.unscaledDelta, kLongestDelta) * c.scale;
  }
  c.now += c.delta;
  c.unscaledNow += c.unscaledDelta;
  c.fixedBacklog += c.delta;
}

// A backlog of 0.05 gives two steps and leaves 0.01. Delta reads as the step's length meanwhile
// and is put back afterwards.
void Time::RunFixedSteps(void (*step)()) {
  const ScopedValue inFixedStep(gClocks.delta, FixedDelta());
  for (; gClocks.fixedBacklog >= FixedDelta(); gClocks.fixedBacklog -= FixedDelta()) step();
}

// Also drops a set step and a replaced clock. gStart stays, so the steady clock behind Realtime
// does not restart.
void Time::Reset() { gClocks = {}; }

void Time::Describe(Class<Time>& c) {
  c.Publish("Engine.Time");
  c.Property<&Delta>("delta");
  c.Property<&UnscaledDelta>("unscaledDelta");
  c.Property<&FixedDelta>("fixedDelta");
  c.Property<&PreciseNow>("now");
  c.Property<&PreciseUnscaledNow>("unscaledNow");
  c.Property<&Realtime>("realtime");
  c.Property<&FrameCount>("frameCount");
  c.Property<&Scale, &SetScale>("scale");
}
ENGINE_CLASS(Time);

}  // namespace Engine
