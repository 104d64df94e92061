/*
 * Answers questions about touches, mouse, keys and acceleration from the shared gInput, and
 * publishes the same functions to scripts by name. Nothing here changes that state, apart from
 * opening the accelerometer on demand; InputFeed writes it at the start of a frame.
 */
#include "engine/host/Input.h"

#include "engine/host/Clipboard.h"
#include "engine/host/InputState.h"
#include "engine/script/Class.h"

namespace Engine {

InputState gInput;
Event<> Input::vibrated;

// The span looks straight into the vector that the next frame edits, so it must not be kept beyond
// the current one.
std::span<const Touch> Input::Touches() { return gInput.touches; }
Touch Input::GetTouch(int index) { return At(gInput.touches, index); }

Vector2 Input::MousePosition() { return gInput.mousePosition; }
bool Input::IsMouseHovering() { return gInput.mouseHovering; }
Vector2 Input::ScrollDelta() { return gInput.scrollDelta; }

bool Input::IsButtonHeld(MouseButton button) { return gInput.buttons.IsHeld(button); }
bool Input::WasButtonPressed(MouseButton button) { return gInput.buttons.WasPressed(button); }
bool Input::WasButtonReleased(MouseButton button) { return gInput.buttons.WasReleased(button); }
bool Input::IsKeyHeld(Key key) { return gInput.keys.IsHeld(key); }
// A key that goes down and up within one frame reads as pressed and released together, while
// IsKeyHeld is already false.
bool Input::WasKeyPressed(Key key) { return gInput.keys.WasPressed(key); }
bool Input::WasKeyReleased(Key key) { return gInput.keys.WasReleased(key); }

Vector3 Input::Acceleration() {
  // The sensor is opened by the first reader, so a program that never asks for it leaves it off.
  OpenAccelerometer();
  return gInput.acceleration;
}

bool Input::HasAccelerometer() { return OpenAccelerometer(); }

void Touch::Describe(Class<Touch>& c) {
  // GetTouch hands out a copy, so a write to one of these fields could not reach the real touch.
  c.Publish("Engine.Touch");
  c.Field<&Touch::fingerId>("fingerId", ReadOnly);
  c.Field<&Touch::position>("position", ReadOnly);
  c.Field<&Touch::deltaPosition>("deltaPosition", ReadOnly);
  c.Field<&Touch::deltaTime>("deltaTime", ReadOnly);
  c.Field<&Touch::tapCount>("tapCount", ReadOnly);
  c.Field<&Touch::phase>("phase", ReadOnly);
}
ENGINE_CLASS(Touch);

void Input::Describe(Class<Input>& c) {
  c.Publish("Engine.Input");
  c.Property<&TouchCount>("touchCount");
  c.Method<&GetTouch>("GetTouch");
  c.Property<&MousePosition>("mousePosition");
  c.Property<&ScrollDelta>("scrollDelta");
  c.Method<&IsButtonHeld>("IsButtonHeld");
  c.Method<&WasButtonPressed>("WasButtonPressed");
  c.Method<&WasButtonReleased>("WasButtonReleased");
  c.Method<&IsKeyHeld>("IsKeyHeld");
  c.Method<&WasKeyPressed>("WasKeyPressed");
  c.Method<&WasKeyReleased>("WasKeyReleased");
  c.Property<&Acceleration>("acceleration");
  // The only property here with a setter.
  c.Property<&Clipboard::Text, &Clipboard::SetText>("clipboard");
}
ENGINE_CLASS(Input);

ENGINE_ENUM(TouchPhase, "Engine.TouchPhase", Began, Moved, Stationary, Ended, Canceled);
ENGINE_ENUM(MouseButton, "Engine.MouseButton", Left, Right, Middle);
// ENGINE_ENUM quotes its arguments, so the list has to be expanded first.
#define DESCRIBE_KEYS(...) ENGINE_ENUM(Key, "Engine.Key", __VA_ARGS__)
DESCRIBE_KEYS(ENGINE_KEYS);

}  // namespace Engine
