#pragma once

namespace Engine {

// Where services join a frame, in the order in which they run.
enum class Phase {
  // Reads the window and the devices.
  Input,
  // Hands over what other threads have finished.
  Deliveries,
  PointerEvents,
  // Then come the components' first-frame steps, fixed steps and updates, and the tasks.
  Tweens,
  Animators,
  Timelines,
  // Then the late updates.
  AfterLateUpdate,
  CanvasRebuild,
  Culling,
  Drawing,
  Overlays,
  // Then the tasks that wait for the end of the frame.
  Present,
  // Then the deferred destroys.

  // Not in a frame. The first runs at shutdown when the scene is gone but assets live; the second when those
  // are gone too, and leaves the service as it was at first, since tests start the engine again.
  Stop,
  Release,
};

// A static that has `step` called in that phase, behind a boundary.
struct FrameHook {
  FrameHook(Phase phase, void (*step)());
};

class Frame {
 public:
  static void Run();
  // Keeps a suspended application listening to its window.
  static void RunInputOnly();
  // Destroys every scene object, oldest root first, then every asset, and resets the services.
  static void Shutdown();
};

}  // namespace Engine
