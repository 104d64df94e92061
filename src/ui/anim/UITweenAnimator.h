#pragma once

#include "engine/anim/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

// Plays an element's authored animations (moves, scales, fades) as one timeline each, and its opening one
// when it starts. The animations are data on the element.
class UITweenAnimator : public Engine::Component {
 public:
  struct AnimData {
    enum class AnimType { Move, Fade, Scale };

    static void Describe(Engine::Class<AnimData>& c);

    AnimType type = AnimType::Move;
    // Seconds from the start of the timeline.
    float startTime = 0;
    float duration = 0;
    // The anchored position of a move (x and y), the local scale of a scale.
    Engine::Vector3 targetValue;
    // The alpha of a fade.
    float fadeAlpha = 0;
  };

  struct AnimSetting {
    static void Describe(Engine::Class<AnimSetting>& c);

    std::string name = "open";
    std::vector<AnimData> animations;
  };

  // Builds the first animation of that name; another name first kills the running timeline.
  void PlayAnimation(const std::string& name);

  void OnStart() override;
  void OnDestroy() override;

  static void Describe(Engine::Class<UITweenAnimator, Engine::Component>& c);

  bool autoPlayOpen = true;
  std::string openAni = "open";
  // Played only by others.
  std::string closeAni;
  std::vector<AnimSetting> aniList;
  Engine::Handle<Engine::RectTransform> targetTransform;
  Engine::Handle<Engine::CanvasGroup> targetCanvasGroup;
  Engine::TweenPtr animSequence;
  std::string curAni;

 private:
  Engine::TweenPtr Build(const AnimSetting& setting);
  Engine::TweenPtr TweenOf(const AnimData& data) const;
};
