#pragma once

#include "engine/anim/AnimatorController.h"

namespace Engine {

// Plays one state of its controller on each layer, in game time, while it is enabled. Where layers drive the
// same property, the later one wins.
class Animator : public Component {
 public:
  Handle<AnimatorController> Controller() const { return mController; }
  // Every layer goes back to its first state.
  void SetController(const Handle<AnimatorController>& controller);

  // The pose follows at the animators' next step. An unknown layer or state gives a warning.
  void Play(std::string_view stateName, int layer = 0, float normalizedTime = 0);
  // False, or 0, for a layer that is not there.
  bool IsInState(std::string_view stateName, int layer = 0) const;
  float StateLength(int layer = 0) const;
  // In lengths of the state; it counts on beyond 1.
  float NormalizedTime(int layer = 0) const;

  void OnCreate() override { SetController(mController); }
  void OnEnable() override;
  void OnDisable() override;

  static void StepAll();
  static void Describe(Class<Animator, Component>& c);

 private:
  struct Playhead {
    size_t state = 0;
    double time = 0;
    // The first step shows the starting pose, and does not advance.
    bool isFresh = true;
  };

  bool HasLayer(int layer) const { return mController && layer >= 0 && layer < std::ssize(mPlayheads); }
  const AnimatorController::State* CurrentState(int layer) const;
  void Advance(float seconds);

  Handle<AnimatorController> mController;
  // One for each layer.
  std::vector<Playhead> mPlayheads;
  uint64_t mTicket = 0;
};

}  // namespace Engine
