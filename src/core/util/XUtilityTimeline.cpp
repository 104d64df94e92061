/*
 * Finds, rebinds and controls timelines for scripts, starting from the transform that carries the
 * director. Tracks are addressed by name: GetTimelineBindingKeys lists the names in track order,
 * TracksNamed turns a name into track numbers, and the binding functions work on those numbers.
 * Playback calls go straight to the director and do nothing without one. New bindings are followed
 * by a graph rebuild only if the caller asks for it.
 */
#include "core/util/XUtilityTimeline.h"

#include "core/util/XUtility.h"
#include "engine/anim/Animator.h"
#include "engine/anim/PlayableDirector.h"
#include "engine/script/Class.h"

namespace XFrameWork {
namespace {

using namespace Engine;

Handle<PlayableDirector> GetPlayableDirector(Transform& timeline) {
  return timeline.GetComponent<PlayableDirector>();
}

Handle<Transform> FindTimelineTransform(Transform& parent) {
  for (Transform* child : parent.ChildrenInPlace()) {
    // Searches below each direct child in turn, so a director on `parent` itself is not
    // considered. The answer may lie deeper than the child.
    if (const auto director = child->GetComponentInChildren<PlayableDirector>(true))
      return director->GetTransform();
  }
  return nullptr;
}

std::vector<std::string> GetTimelineBindingKeys(Transform& timeline) {
  std::vector<std::string> keys;
  const auto director = GetPlayableDirector(timeline);
  const Handle<PlayableAsset> asset = director ? director->GetAsset() : nullptr;
  // A name's place in the list is its track number, which TracksNamed relies on, so no track may
  // be skipped here. Without an asset the list stays empty.
  for (int track = 0; asset && track < asset->TrackCount(); ++track) keys.push_back(asset->Track(track).name);
  return keys;
}

std::vector<int> TracksNamed(Transform& timeline, std::string_view key) {
  const std::vector<std::string> keys = GetTimelineBindingKeys(timeline);
  std::vector<int> tracks;
  for (int track = 0; track < std::ssize(keys); ++track) {
    // Several tracks may share a name: for the names Hero, Camera, Hero the key "Hero" gives 0 and
    // 2. Case counts.
    if (keys[track] == key) tracks.push_back(track);
  }
  return tracks;
}

Handle<Transform> FindTimelineBindingObj(Transform& timeline, std::string_view key) {
  for (const int track : TracksNamed(timeline, key)) {
    // The director needs no check: a track number exists only if TracksNamed found a director with
    // an asset. A track with nothing bound passes the search on to its next namesake.
    if (const auto bound = BoundObject(GetPlayableDirector(timeline)->GetBinding(track)))
      return bound->GetTransform();
  }
  return nullptr;
}

void UseClipsOf(const AnimatorController& controller, const AnimationTrack& track) {
  for (const auto& entry : track.clips) {
    auto* animation = dynamic_cast<AnimationTimelineClip*>(entry.get());
    if (!animation || !animation->clip) continue;
    // The entry is changed through its pointer, although the track is const. A clip without a
    // namesake in the controller stays as it is.
    if (const auto namesake = controller.FindClip(animation->clip->Name())) animation->clip = namesake;
  }
}

void ReplaceTimelineBindingObj(Transform& timeline, std::string_view key, Transform& trans,
                               bool rebuildGraph) {
  const auto director = GetPlayableDirector(timeline);
  if (!director) return;
  const auto animator = trans.GetComponent<Animator>();
  for (const int track : TracksNamed(timeline, key)) {
    const auto* animation = dynamic_cast<AnimationTrack*>(&director->GetAsset()->Track(track));
    // Only the swap of clips needs an animator with a controller. The binding below is set without
    // them too.
    if (animation && animator && animator->Controller()) UseClipsOf(*animator->Controller(), *animation);
    director->SetBinding(track, trans.GetSceneObject());
  }
  // One rebuild after the loop covers the new bindings of however many tracks matched.
  if (rebuildGraph) director->RebuildGraph();
}

void SetTimelineBindingObjAnimatorEnable(Transform& timeline, std::string_view key, bool enabled) {
  for (const int track : TracksNamed(timeline, key)) {
    const Handle<Object> binding = GetPlayableDirector(timeline)->GetBinding(track);
    const auto object = binding.As<SceneObject>();
    // A track may be bound to an object or directly to an animator. The first animator found ends
    // the search, so later tracks of that name are left alone.
    if (const auto animator = object ? object->GetComponent<Animator>() : binding.As<Animator>())
      return animator->SetEnabled(enabled);
  }
}

void RebuildTimeline(Transform& timeline, bool keepCurrentTime) {
  const auto director = GetPlayableDirector(timeline);
  if (!director) return;
  // Read before the rebuild, so that the old time can be put back afterwards. Evaluate then
  // applies the timeline at that time.
  const double time = director->GetTime();
  director->RebuildGraph();
  if (!keepCurrentTime) return;
  director->SetTime(time);
  director->Evaluate();
}

void PauseTimeline(Transform& timeline, bool resetToStart) {
  const auto director = GetPlayableDirector(timeline);
  if (director && resetToStart) {
    director->SetTime(0);
    director->Evaluate();
  }
  // An event of the evaluation may have destroyed it.
  if (!director) return;
  director->Pause();
  // ResumeTimeline undoes these two steps in reverse: it enables the director before resuming it.
  director->SetEnabled(false);
}

void ResumeTimeline(Transform& timeline) {
  const auto director = GetPlayableDirector(timeline);
  if (!director) return;
  director->SetEnabled(true);
  director->Resume();
}

bool IsPlayingClip(const Handle<Animator>& animator, std::string_view aniName, int layerIndex) {
  return animator && animator->IsInState(aniName, layerIndex);
}

bool IsPlayingClipOn(Transform& trans, std::string_view aniName, int layerIndex) {
  return IsPlayingClip(trans.GetComponent<Animator>(), aniName, layerIndex);
}

void DescribeTimeline(Members<XUtility>& c) {
  c.Method<&FindTimelineTransform>("FindTimelineTransform");
  c.Method<&GetPlayableDirector>("GetPlayableDirector");
  c.Method<&GetTimelineBindingKeys>("GetTimelineBindingKeys");
  c.Method<&FindTimelineBindingObj>("FindTimelineBindingObj");
  c.Method<&ReplaceTimelineBindingObj>("ReplaceTimelineBindingObj");
  c.Method<&SetTimelineBindingObjAnimatorEnable>("SetTimelineBindingObjAnimatorEnable");
  c.Method<&RebuildTimeline>("RebuildTimeline");
  c.Method<&PauseTimeline>("PauseTimeline");
  c.Method<&ResumeTimeline>("ResumeTimeline");
  c.Method<&SetTimlinePlaySpeed>("SetTimlinePlaySpeed");
  c.Method<&IsPlayingClipOn>("IsAnimatorPlayingClip");
  c.Method<&IsPlayingClip>("IsAnimatorPlayingClip");
}

}  // namespace

void SetTimlinePlaySpeed(Transform& timeline, double speed) {
  const auto director = GetPlayableDirector(timeline);
  // A speed set before there is a graph is dropped, not remembered, so the caller has to set it
  // again later.
  if (director && director->GetAsset() && director->HasGraph()) director->SetSpeed(speed);
}

ENGINE_EXTEND(XUtility, DescribeTimeline);

}  // namespace XFrameWork
