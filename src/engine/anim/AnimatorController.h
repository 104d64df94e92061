#pragma once

#include "engine/anim/AnimationClip.h"

namespace Engine {

// The states that an animator can play, by layer.
class AnimatorController : public Asset {
 public:
  struct State {
    static void Describe(Class<State>& c);
    float Length() const { return clip ? clip->Length() : 0; }

    std::string name;
    Handle<AnimationClip> clip;
  };

  struct Layer {
    static void Describe(Class<Layer>& c);

    // The layer starts in the first.
    std::vector<State> states;
  };

  // Each clip once, in the order of the layers and their states.
  std::vector<Handle<AnimationClip>> Clips() const;
  // The first of that name, or none.
  Handle<AnimationClip> FindClip(std::string_view name) const;

  static void Describe(Class<AnimatorController, Asset>& c);

  std::vector<Layer> layers;
};

}  // namespace Engine
