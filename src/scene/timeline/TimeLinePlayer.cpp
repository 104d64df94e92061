/*
 * Lets scripts start, pause and step a timeline on a scene object and links its event clips to a
 * story. PlayTimeLine sets up the object and starts playback; the InChild calls look the director
 * up anew each time. InitTimelineEvent hands the story id to the clips and has the end of playback
 * reported, and SetTimelineEventCompleted later releases a clip that holds the timeline. Both of
 * these read the director's asset, so it must be set first.
 */
#include "scene/timeline/TimeLinePlayer.h"

#include "engine/anim/Animator.h"
#include "engine/script/Class.h"
#include "scene/timeline/EventClip.h"
#include "shell/lua/XLuaManager.h"

namespace XFrameWork {
namespace {

using namespace Engine;

// Takes the first event track by index and gives a view of that track's own clip list, so the list
// must not change while a caller loops over it. The view is empty without such a track.
std::span<const std::shared_ptr<TimelineClip>> ClipsOfFirstEventTrack(const PlayableDirector& director) {
  const PlayableAsset& timeline = *director.GetAsset();
  for (int index = 0; index < timeline.TrackCount(); ++index) {
    if (const auto* track = dynamic_cast<EventTrack*>(&timeline.Track(index))) return track->clips;
  }
  return {};
}

// A null clip fails the cast as well and throws.
EventClip& AsEvent(const std::shared_ptr<TimelineClip>& clip) {
  if (auto* event = dynamic_cast<EventClip*>(clip.get())) return *event;
  throw TypeError("an event track holds a clip that is not an EventClip");
}

}  // namespace

void TimeLinePlayer::PlayTimeLine(SceneObject& target, PlayableAsset& playableAsset) {
  const auto director = target.GetOrAddComponent<Director>();
  const auto animator = target.GetOrAddComponent<Animator>();
  director->SetAsset(&playableAsset);
  // Bound before Play, so that playback starts with its targets in place.
  for (int track = 0; track < playableAsset.TrackCount(); ++track) director->SetBinding(track, animator);
  director->playOnStart = false;
  director->Play();
}

void TimeLinePlayer::StopTimeLine(SceneObject& target) {
  if (const auto director = target.GetComponent<Director>()) director->Stop();
}

void TimeLinePlayer::DestroyTimeLinePlayer(SceneObject& target) {
  Destroy(target.GetComponent<Animator>());
  Destroy(target.GetComponent<Director>());
}

Handle<PlayableDirector> TimeLinePlayer::GetTimelineInChild(const Target& target) {
  return target ? target->GetComponentInChildren<Director>() : nullptr;
}

void TimeLinePlayer::PauseTimeLineInChild(const Target& target) {
  if (const auto director = GetTimelineInChild(target)) director->Pause();
}

void TimeLinePlayer::ResumeTimeLineInChild(const Target& target) {
  if (const auto director = GetTimelineInChild(target)) director->Resume();
}

void TimeLinePlayer::PlayPlayableDirectorInChild(const Target& target) {
  const auto director = GetTimelineInChild(target);
  if (!director) return;
  director->SetInitialTime(0);
  director->Play();
}

double TimeLinePlayer::GetTimelineCurrentTimeInChild(const Target& target) {
  const auto director = GetTimelineInChild(target);
  return director ? director->GetTime() : 0;
}

void TimeLinePlayer::EvaluteTimeline(Director& director, double time) {
  director.SetTime(time);
  director.Evaluate();
}

void TimeLinePlayer::InitTimelineEvent(Director& director, int storyId) {
  for (const auto& clip : ClipsOfFirstEventTrack(director)) AsEvent(clip).SetEvent(storyId);
  // The story id is captured by value because the handler runs after this call has returned. The
  // assignment replaces a handler set earlier.
  director.onStopped = [storyId] {
    if (XLuaManager::gInstance) XLuaManager::OnZeltoTimelineEventFuncCall(storyId, "StopStory");
  };
}

void TimeLinePlayer::SetTimelineEventCompleted(Director& director, int eventId) {
  for (const auto& clip : ClipsOfFirstEventTrack(director)) {
    // Only the first clip with this id is completed; an unknown id changes nothing.
    if (EventClip& event = AsEvent(clip); event.eventId == eventId) return event.SetCompleted();
  }
}

void TimeLinePlayer::Describe(Class<TimeLinePlayer>& c) {
  c.Publish("XFrameWork.TimeLinePlayer");
  c.Method<&PlayTimeLine>("PlayTimeLine");
  c.Method<&StopTimeLine>("StopTimeLine");
  c.Method<&DestroyTimeLinePlayer>("DestroyTimeLinePlayer");
  c.Method<&PauseTimeLineInChild>("PauseTimeLineInChild");
  c.Method<&ResumeTimeLineInChild>("ResumeTimeLineInChild");
  c.Method<&PlayPlayableDirectorInChild>("PlayPlayableDirectorInChild");
  c.Method<&GetTimelineInChild>("GetTimelineInChild");
  c.Method<&GetTimelineCurrentTimeInChild>("GetTimelineCurrentTimeInChild");
  c.Method<&EvaluteTimeline>("EvaluteTimeline");
  c.Method<&ModifyTimelinePlaySpeed>("ModifyTimelinePlaySpeed");
  c.Method<&InitTimelineEvent>("InitTimelineEvent");
  c.Method<&SetTimelineEventCompleted>("SetTimelineEventCompleted");
}
ENGINE_CLASS(TimeLinePlayer);

}  // namespace XFrameWork
