/*
 * Holds the lookups over a controller's clips and describes its stored form. Both the script
 * property "clips" and FindClip go through Clips, which builds a new list at each call.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/script/Class.h"

namespace Engine {

std::vector<Handle<AnimationClip>> AnimatorController::Clips() const {
  std::vector<Handle<AnimationClip>> clips;
  for (const Layer& layer : layers) {
    for (const State& state : layer.states) {
      // States without a clip are skipped, so FindClip can dereference each entry. The linear
      // search keeps the order of first use, which a set would lose.
      if (state.clip && std::find(clips.begin(), clips.end(), state.clip) == clips.end())
        clips.push_back(state.clip);
    }
  }
  return clips;
}

Handle<AnimationClip> AnimatorController::FindClip(std::string_view name) const {
  for (const Handle<AnimationClip>& clip : Clips()) {
    // Compares the name of the clip, not that of the state that plays it.
    if (clip->Name() == name) return clip;
  }
  return nullptr;
}

void AnimatorController::State::Describe(Class<State>& c) {
  c.Field<&State::name>("name", Stored);
  c.Field<&State::clip>("clip", Stored);
}
ENGINE_CLASS(AnimatorController::State);

void AnimatorController::Layer::Describe(Class<Layer>& c) { c.Field<&Layer::states>("states", Stored); }
ENGINE_CLASS(AnimatorController::Layer);

void AnimatorController::Describe(Class<AnimatorController, Asset>& c) {
  c.Publish("Engine.AnimatorController");
  c.Field<&AnimatorController::layers>("layers", Stored);
  c.Property<&AnimatorController::Clips>("clips");
}
ENGINE_CLASS(AnimatorController);

}  // namespace Engine
