/*
 * Publishes EventTrigger and its kinds of event to scripts.
 */
#include "engine/events/EventTrigger.h"

#include "engine/script/Class.h"

namespace Engine {

void EventTrigger::Describe(Class<EventTrigger, Component>& c) {
  c.Publish("Engine.EventTrigger");
  c.Method<&EventTrigger::AddListener>("AddListener");
  c.Method<&EventTrigger::RemoveListener>("RemoveListener");
}
ENGINE_CLASS(EventTrigger);
// Repeats the enum's names, so a kind added in EventTrigger.h has to be added here too.
ENGINE_ENUM(EventTrigger::Kind, "Engine.EventTrigger.Kind", PointerEnter, PointerExit, PointerDown, PointerUp,
            PointerClick, InitializePotentialDrag, BeginDrag, EndDrag, Drag, Drop, Scroll, Select, Deselect,
            UpdateSelected, Move, Submit, Cancel);

}  // namespace Engine
