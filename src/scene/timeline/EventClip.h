#pragma once

#include "engine/anim/PlayableAsset.h"

namespace XFrameWork {

class EventBehaviour;

// A story event: the scripts are told when playback reaches it.
class EventClip : public Engine::TimelineClip {
 public:
  void SetEvent(int storyId) { StoryId = storyId; }
  // Completes the event of the latest build, if there was one.
  void SetCompleted();
  std::shared_ptr<Engine::PlayableBehaviour> CreatePlayable(Engine::PlayableDirector& director) override;

  static void Describe(Engine::Class<EventClip, Engine::TimelineClip>& c);

  int eventId = 0;
  // Whether the timeline is held until the scripts complete the event.
  bool needPause = true;
  int StoryId = 0;

 private:
  std::shared_ptr<EventBehaviour> behaviour;
};

// Its clips are EventClips.
class EventTrack : public Engine::TimelineTrack {};

}  // namespace XFrameWork
