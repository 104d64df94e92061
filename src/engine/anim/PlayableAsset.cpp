/*
 * Turns timeline clips into the behaviours that a director runs, and describes the timeline's
 * stored form. An animation clip yields a PosingBehaviour, which finds the bound object anew at
 * each frame and samples its clip there. The director supplies the time, counted from the clip's
 * start.
 */
#include "engine/anim/PlayableAsset.h"

#include "engine/anim/Animator.h"
#include "engine/script/Class.h"

namespace Engine {
namespace {

class PosingBehaviour : public PlayableBehaviour {
 public:
  explicit PosingBehaviour(Handle<AnimationClip> clip) : mClip(std::move(clip)) {}

  void ProcessFrame(double timeInClip, const Handle<Object>& binding) override {
    const Handle<SceneObject> target = BoundObject(binding);
    if (!target || !mClip) return;
    const Handle<Animator> animator = target->GetComponent<Animator>();
    // An object without an animator is posed as well; only an animator that is present and
    // disabled prevents it. The time is not scaled to the timeline clip's duration.
    if (!animator || animator->IsEnabled()) mClip->Sample(*target->GetTransform(), timeInClip);
  }

 private:
  Handle<AnimationClip> mClip;
};

}  // namespace

Handle<SceneObject> BoundObject(const Handle<Object>& binding) {
  // The component is tried first, so a binding to any component leads to the object that carries
  // it.
  const Handle<Component> component = binding.As<Component>();
  return component ? component->GetSceneObject() : binding.As<SceneObject>();
}

std::shared_ptr<PlayableBehaviour> AnimationTimelineClip::CreatePlayable(PlayableDirector&) {
  // Each call makes a new behaviour, so playbacks share the animation clip but no playback state.
  return std::make_shared<PosingBehaviour>(clip);
}

double PlayableAsset::Duration() const {
  double duration = 0;
  for (int track = 0; track < TrackCount(); ++track) {
    // Clips need not be sorted, so all ends are compared. With clips ending at 3 and 5 the result
    // is 5, and an empty timeline gives 0.
    for (const auto& clip : Track(track).clips)
      duration = std::max(duration, Require(clip, "a clip of the timeline").End());
  }
  return duration;
}

void TimelineClip::Describe(Class<TimelineClip>& c) {
  c.Field<&TimelineClip::start>("start", Stored);
  c.Field<&TimelineClip::duration>("duration", Stored);
}
ENGINE_CLASS(TimelineClip);

void AnimationTimelineClip::Describe(Class<AnimationTimelineClip, TimelineClip>& c) {
  c.Field<&AnimationTimelineClip::clip>("clip", Stored);
}
ENGINE_CLASS(AnimationTimelineClip);

void TimelineTrack::Describe(Class<TimelineTrack>& c) {
  c.Field<&TimelineTrack::name>("name", Stored);
  c.Field<&TimelineTrack::clips>("clips", Stored);
}
ENGINE_CLASS(TimelineTrack);
ENGINE_CLASS(AnimationTrack);

void PlayableAsset::Describe(Class<PlayableAsset, Asset>& c) {
  c.Publish("Engine.PlayableAsset");
  c.Field<&PlayableAsset::mTracks>("tracks", Stored);
  c.Property<&PlayableAsset::Duration>("duration");
}
ENGINE_CLASS(PlayableAsset);

}  // namespace Engine
