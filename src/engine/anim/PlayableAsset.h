#pragma once

#include "engine/anim/AnimationClip.h"

namespace Engine {

class PlayableDirector;

// What a clip does during one playback.
class PlayableBehaviour {
 public:
  virtual ~PlayableBehaviour() = default;
  // The director's time has entered the clip.
  virtual void OnBehaviourPlay() {}
  // At each evaluation inside the clip. `binding` is its track's.
  virtual void ProcessFrame(double timeInClip, const Handle<Object>& binding) = 0;
};

// A stretch of a track, in seconds, with both ends included.
class TimelineClip {
 public:
  virtual ~TimelineClip() = default;
  double End() const { return start + duration; }
  // Called at each build of a graph, which keeps the clip alive for its behaviour. A plain clip only takes
  // up time, and has none.
  virtual std::shared_ptr<PlayableBehaviour> CreatePlayable(PlayableDirector&) { return nullptr; }

  static void Describe(Class<TimelineClip>& c);

  double start = 0;
  double duration = 0;
};

// Poses the object that its track is bound to, unless that object's animator is disabled.
class AnimationTimelineClip : public TimelineClip {
 public:
  std::shared_ptr<PlayableBehaviour> CreatePlayable(PlayableDirector&) override;

  static void Describe(Class<AnimationTimelineClip, TimelineClip>& c);

  Handle<AnimationClip> clip;
};

class TimelineTrack {
 public:
  virtual ~TimelineTrack() = default;

  static void Describe(Class<TimelineTrack>& c);

  std::string name;
  std::vector<std::shared_ptr<TimelineClip>> clips;
};

class AnimationTrack : public TimelineTrack {};

// A timeline. Each track is an output, which a director binds to an object.
class PlayableAsset : public Asset {
 public:
  int TrackCount() const { return static_cast<int>(mTracks.size()); }
  TimelineTrack& Track(int index) const { return Require(At(mTracks, index), "a track of the timeline"); }
  // The end of its last clip.
  double Duration() const;

  static void Describe(Class<PlayableAsset, Asset>& c);

 private:
  std::vector<std::shared_ptr<TimelineTrack>> mTracks;
};

// The scene object itself, or that of a component; none for anything else.
Handle<SceneObject> BoundObject(const Handle<Object>& binding);

}  // namespace Engine
