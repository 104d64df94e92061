/*
 * Builds the behaviour for a playback and passes the scripts' completion to the one built last.
 */
#include "scene/timeline/EventClip.h"

#include "engine/script/Class.h"
#include "scene/timeline/EventBehaviour.h"

namespace XFrameWork {

using namespace Engine;

void EventClip::SetCompleted() {
  if (behaviour) behaviour->SetCompleted();
}

std::shared_ptr<PlayableBehaviour> EventClip::CreatePlayable(PlayableDirector& director) {
  // The behaviour keeps a reference to this clip, so the clip must outlive it.
  return behaviour = std::make_shared<EventBehaviour>(director, *this);
}

void EventClip::Describe(Class<EventClip, TimelineClip>& c) {
  c.Field<&EventClip::eventId>("eventId", Stored);
  c.Field<&EventClip::needPause>("needPause", Stored);
}
ENGINE_CLASS(EventClip);
ENGINE_CLASS(EventTrack);

}  // namespace XFrameWork
