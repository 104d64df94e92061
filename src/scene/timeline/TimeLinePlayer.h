#pragma once

#include "engine/anim/PlayableDirector.h"

namespace XFrameWork {

// How scripts play story timelines and take part in their events. See docs/animation.md.
class TimeLinePlayer {
 public:
  using Director = Engine::PlayableDirector;
  using Target = Engine::Handle<Engine::SceneObject>;

  // Adds a director and an animator where they are missing, and binds every track to the animator.
  static void PlayTimeLine(Engine::SceneObject& target, Engine::PlayableAsset& playableAsset);
  static void StopTimeLine(Engine::SceneObject& target);
  static void DestroyTimeLinePlayer(Engine::SceneObject& target);

  // These use the first director on the target or its active descendants, and bear having none.
  static Engine::Handle<Director> GetTimelineInChild(const Target& target);
  static void PauseTimeLineInChild(const Target& target);
  static void ResumeTimeLineInChild(const Target& target);
  static void PlayPlayableDirectorInChild(const Target& target);
  static double GetTimelineCurrentTimeInChild(const Target& target);

  static void EvaluteTimeline(Director& director, double time);
  static void ModifyTimelinePlaySpeed(Director& director, double speed) { director.SetSpeed(speed); }

  // Both see only the first event track.
  static void InitTimelineEvent(Director& director, int storyId);
  static void SetTimelineEventCompleted(Director& director, int eventId);

  static void Describe(Engine::Class<TimeLinePlayer>& c);
};

}  // namespace XFrameWork
