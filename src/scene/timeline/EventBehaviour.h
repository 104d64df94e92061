#pragma once

#include "engine/anim/PlayableDirector.h"

namespace XFrameWork {

class EventClip;

// An event clip during one playback: it sends the event, and holds the timeline until that is completed.
class EventBehaviour : public Engine::PlayableBehaviour {
 public:
  EventBehaviour(Engine::PlayableDirector& director, const EventClip& clip)
      : Director(&director), mClip(clip) {}

  void OnBehaviourPlay() override;
  void ProcessFrame(double, const Engine::Handle<Engine::Object>&) override;
  void SetCompleted();

 private:
  void PauseTimeline();
  void ResumeTimeline();

  Engine::Handle<Engine::PlayableDirector> Director;
  const EventClip& mClip;
  bool isCompleted = false;
  bool isPause = false;
  // The director's time when the event was sent; none before.
  std::optional<double> startTime;
};

}  // namespace XFrameWork
