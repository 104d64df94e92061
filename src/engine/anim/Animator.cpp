/*
 * Moves one playhead per controller layer through game time and poses the object's transform tree
 * from the clips of the current states. The frame hook runs StepAll in the Animators phase, and
 * OnEnable and OnDisable decide which animators it reaches. Play and SetController only rewrite
 * playheads, so their effect on the pose waits for that step.
 */
#include "engine/anim/Animator.h"

#include "engine/base/Log.h"
#include "engine/base/ToText.h"
#include "engine/physics/EnabledList.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Time.h"
#include "engine/script/Class.h"

namespace Engine {
namespace {

EnabledList<Animator> gEnabled;
const FrameHook kStep(Phase::Animators, &Animator::StepAll);

}  // namespace

void Animator::SetController(const Handle<AnimatorController>& controller) {
  mController = controller;
  // Giving the same controller again resets it too. The list has one playhead per layer, which
  // HasLayer relies on for its range check.
  mPlayheads.assign(controller ? controller->layers.size() : 0, {});
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
  if (!std::isfinite(normalizedTime)) throw ArgumentError("normalizedTime", "must be finite");
  if (HasLayer(layer)) {
    const auto& states = mController->layers[layer].states;
    const auto state = std::ranges::find(states, stateName, &AnimatorController::State::name);
    if (state != states.end()) {
      // A normalizedTime of 0.5 in a state of 2 seconds starts at 1 second. The new playhead is
      // fresh again, so the next step samples exactly that time.
      mPlayheads[layer] = {static_cast<size_t>(state - states.begin()),
                           double{normalizedTime} * state->Length()};
      return;
    }
  }
  Log::Warning(Concat("The animator of ", Name(), " has no state \"", stateName, "\" on layer ", layer));
}

const AnimatorController::State* Animator::CurrentState(int layer) const {
  if (!HasLayer(layer)) return nullptr;
  const auto& states = mController->layers[layer].states;
  // A new playhead points at state 0 even on a layer without states, so the empty list must be
  // caught before indexing.
  return states.empty() ? nullptr : &states[mPlayheads[layer].state];
}

bool Animator::IsInState(std::string_view stateName, int layer) const {
  const auto* state = CurrentState(layer);
  return state && state->name == stateName;
}

float Animator::StateLength(int layer) const {
  const auto* state = CurrentState(layer);
  return state ? state->Length() : 0;
}

float Animator::NormalizedTime(int layer) const {
  const float length = StateLength(layer);
  return length > 0 ? static_cast<float>(mPlayheads[layer].time / length) : 0;
}

void Animator::OnEnable() { gEnabled.Join(this, mTicket); }
void Animator::OnDisable() { gEnabled.Leave(mTicket); }

void Animator::Advance(float seconds) {
  // The conditions are tested again before each layer, so the loop ends early if the animator is
  // disabled or loses its layers on the way.
  for (int layer = 0; IsActiveAndEnabled() && HasLayer(layer); ++layer) {
    Playhead& playhead = mPlayheads[layer];
    if (!std::exchange(playhead.isFresh, false)) playhead.time += seconds;
    const auto* state = CurrentState(layer);
    if (state && state->clip) state->clip->Sample(*GetTransform(), playhead.time);
  }
}

void Animator::StepAll() {
  const auto enabled = gEnabled.Members();
  // Goes through a copy, because a step may make animators join or leave the list.
  for (Animator* animator : std::vector(enabled.begin(), enabled.end()))
    Guarded([animator] { animator->Advance(Time::Delta()); });
}

void Animator::Describe(Class<Animator, Component>& c) {
  c.Publish("Engine.Animator");
  c.Field<&Animator::mController>("controller", Stored);
  c.Property<&Animator::Controller, &Animator::SetController>("controller");
  c.Method<&Animator::Play>("Play", Defaults(0, 0.f));
  c.Method<&Animator::IsInState>("IsInState", Defaults(0));
  c.Method<&Animator::StateLength>("GetStateLength", Defaults(0));
  c.Method<&Animator::NormalizedTime>("GetNormalizedTime", Defaults(0));
}
ENGINE_CLASS(Animator);

}  // namespace Engine
