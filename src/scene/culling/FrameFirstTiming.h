#pragma once

#include "engine/scene/SceneObject.h"

namespace XFrameWork {

// The clock that tells how long ago the frame began. Any object may carry a further one, to watch a
// transform.
class FrameFirstTiming : public Engine::Component {
 public:
  // Added to the boot object on first use; null without one.
  static Engine::Handle<FrameFirstTiming> Instance();

  // Since its last update; before the first, that is infinitely long ago.
  float DetalMillsecond() const;
  // From now on, a script that moves `testObj` by a jump is logged with its stack.
  void Set() const;

  void OnUpdate() override;
  Engine::StepOrder Order() const override { return Engine::StepOrder::First; }

  static void Describe(Engine::Class<FrameFirstTiming, Engine::Component>& c);

  // The first one that an update finds here is watched.
  Engine::Handle<Engine::Transform> testObj;

 private:
  // In seconds of Time::Realtime.
  double _UpdateBeginTick = -Engine::kInfinity;
  bool isSet = false;
};

}  // namespace XFrameWork
