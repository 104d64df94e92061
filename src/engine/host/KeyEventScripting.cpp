/*
 * Lets scripts make KeyEvents and use their key, character and the shift, control and alt flags.
 */
#include "engine/host/Keyboard.h"
#include "engine/script/Class.h"

namespace Engine {
namespace {

void DescribeKeyEvent(Class<KeyEvent>& c) {
  c.Publish("Engine.KeyEvent");
  c.Constructor<>();
  c.Field<&KeyEvent::key>("key", Scripted);
  // Converts between char16_t and uint16_t, so a script handles the UTF-16 unit as a number.
  c.Property<[](KeyEvent& event) -> uint16_t { return event.character; },
             [](KeyEvent& event, uint16_t unit) { event.character = unit; }>("character");
  c.Field<&KeyEvent::shift>("shift", Scripted);
  c.Field<&KeyEvent::control>("control", Scripted);
  c.Field<&KeyEvent::alt>("alt", Scripted);
}

}  // namespace

ENGINE_CLASS_WITH(KeyEvent, &DescribeKeyEvent);

}  // namespace Engine
