/*
 * Sends one event to the Lua side at the first frame of a playback and, if the clip asks for it,
 * sets the timeline's speed to 0 until SetCompleted sets it back to 1. A filled startTime marks
 * the event as sent, and OnBehaviourPlay clears it for the next playback.
 */
#include "scene/timeline/EventBehaviour.h"

#include "core/util/XUtilityTimeline.h"
#include "scene/timeline/EventClip.h"
#include "shell/lua/XLuaManager.h"

namespace XFrameWork {

using namespace Engine;

void EventBehaviour::OnBehaviourPlay() {
  isCompleted = false;
  startTime.reset();
}

void EventBehaviour::ProcessFrame(double, const Handle<Object>&) {
  if (isCompleted || isPause || startTime) return;
  // Set before the call, so a nested frame cannot send the event again.
  const double time = startTime.emplace(Director->GetTime());
  const uint32_t graph = Director->GraphVersion();
  if (XLuaManager::gInstance) XLuaManager::OnZeltoTimelineEventCall(mClip.StoryId, mClip.eventId);

  // The handler may have completed the event, or ended this playback.
  if (!mClip.needPause || isCompleted || !Director || Director->GraphVersion() != graph) return;
  Director->SetTime(time);
  PauseTimeline();
}

void EventBehaviour::SetCompleted() {
  isCompleted = true;
  ResumeTimeline();
}

void EventBehaviour::PauseTimeline() {
  SetTimlinePlaySpeed(*Director->GetTransform(), 0);
  isPause = true;
}

void EventBehaviour::ResumeTimeline() {
  if (Director) SetTimlinePlaySpeed(*Director->GetTransform(), 1);
  isPause = false;
}

}  // namespace XFrameWork
