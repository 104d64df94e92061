/*
 * Each named entry of aniList becomes one timeline in which every step starts at its own time, so
 * steps can overlap or follow one another. PlayAnimation looks the entry up, Build assembles the
 * timeline and TweenOf turns one step into a tween on the rect or the canvas group. The timeline
 * and its name stay in animSequence and curAni, which decide at the next call whether the old
 * timeline is killed first.
 */
#include "ui/anim/UITweenAnimator.h"

#include "engine/scene/SceneObject.h"
#include "engine/script/Class.h"

using namespace Engine;

void UITweenAnimator::OnStart() {
  if (!targetTransform) targetTransform = GetTransform().As<RectTransform>();
  if (!targetCanvasGroup) targetCanvasGroup = GetComponent<CanvasGroup>();
  // Comes after the target lookups, because TweenOf yields nothing for a step whose target is not
  // set.
  if (autoPlayOpen) PlayAnimation(openAni);
}

void UITweenAnimator::OnDestroy() { KillTween(animSequence); }

void UITweenAnimator::PlayAnimation(const std::string& name) {
  if (name != curAni) KillTween(animSequence);
  const auto setting = std::ranges::find(aniList, name, &AnimSetting::name);
  if (setting != aniList.end()) animSequence = Build(*setting);
  curAni = name;
  if (animSequence && !animSequence->IsPlaying()) animSequence->Restart();
}

TweenPtr UITweenAnimator::Build(const AnimSetting& setting) {
  const auto sequence = Sequence::New();
  for (const AnimData& data : setting.animations) {
    // A step without a target is left out and the rest still play. Steps at 0 and 0.2, each
    // lasting 0.3 seconds, overlap for 0.1 and end the timeline at 0.5.
    if (const TweenPtr tween = TweenOf(data)) sequence->Insert(data.startTime, tween);
  }
  // A timeline that a second play of the same name left running ends with the animator.
  return sequence->SetTarget(*this);
}

TweenPtr UITweenAnimator::TweenOf(const AnimData& data) const {
  switch (data.type) {
    case AnimData::AnimType::Scale:
      if (targetTransform) return Tween::Scale(*targetTransform, data.targetValue, data.duration);
      break;
    case AnimData::AnimType::Fade:
      if (targetCanvasGroup) return Tween::Fade(*targetCanvasGroup, data.fadeAlpha, data.duration);
      break;
    case AnimData::AnimType::Move:
      if (RectTransform* const rect = targetTransform.Get()) {
        // The getter and setter let a general tween drive the anchored position. The z of
        // targetValue is dropped: (120, -40, 5) moves to (120, -40).
        return Tween::To<Vector2>(
            *rect, [rect] { return rect->AnchoredPosition(); },
            [rect](Vector2 position) { rect->SetAnchoredPosition(position); }, Vector2(data.targetValue),
            data.duration);
      }
      break;
  }
  return nullptr;
}

void UITweenAnimator::AnimData::Describe(Class<AnimData>& c) {
  c.Field<&AnimData::type>("type", Stored);
  c.Field<&AnimData::startTime>("startTime", Stored);
  c.Field<&AnimData::duration>("duration", Stored);
  c.Field<&AnimData::targetValue>("targetValue", Stored);
  c.Field<&AnimData::fadeAlpha>("fadeAlpha", Stored);
}
ENGINE_CLASS(UITweenAnimator::AnimData);
ENGINE_ENUM(UITweenAnimator::AnimData::AnimType, "", Move, Fade, Scale);

void UITweenAnimator::AnimSetting::Describe(Class<AnimSetting>& c) {
  c.Field<&AnimSetting::name>("name", Stored);
  c.Field<&AnimSetting::animations>("animations", Stored);
}
ENGINE_CLASS(UITweenAnimator::AnimSetting);

void UITweenAnimator::Describe(Class<UITweenAnimator, Component>& c) {
  c.Field<&UITweenAnimator::autoPlayOpen>("autoPlayOpen", Stored);
  c.Field<&UITweenAnimator::openAni>("openAni", Stored);
  c.Field<&UITweenAnimator::closeAni>("closeAni", Stored);
  c.Field<&UITweenAnimator::aniList>("aniList", Stored);
  c.Field<&UITweenAnimator::targetTransform>("targetTransform", Stored);
  c.Field<&UITweenAnimator::targetCanvasGroup>("targetCanvasGroup", Stored);
}
ENGINE_CLASS(UITweenAnimator);
