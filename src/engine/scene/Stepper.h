#pragma once

#include "engine/scene/Component.h"

namespace Engine {

// Keeps a list of the live components for each frame step, so that a frame never visits the others.
class Stepper {
 public:
  static void Join(Component& component);
  static void Leave(Component& component);
  // Runs the first-frame steps that are due, then that step.
  static void Run(Step step);

 private:
  static void Enlist(Component& component);
  static void StartNewcomers();
  static void RunList(Step step, StepOrder order);
};

}  // namespace Engine
