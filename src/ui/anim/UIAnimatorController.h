#pragma once

#include "engine/anim/Animator.h"

namespace XApp {

// Plays a state after a delay that grows with the object's index, so that a list's entries appear group by
// group.
class UIAnimatorController : public Engine::Component {
 public:
  // `idx` counts from 1. With `init` the object is hidden until its turn. It replaces a pending play.
  void Play(int idx, bool init);

  static void Describe(Engine::Class<UIAnimatorController, Engine::Component>& c);

  Engine::Handle<Engine::Animator> animator;
  // Empty only shows the object.
  std::string aniName;
  // Seconds of game time for each group.
  float spaceTime = 0.2f;
  int playEveryN = 1;

 private:
  Engine::Task CoDelayPlay(float delay);
  void SetShown(bool shown);

  // Whether the pending play has to show the object.
  bool _init = true;
  Engine::Task mCoHandler;
};

}  // namespace XApp
