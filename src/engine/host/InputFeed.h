#pragma once

#include <string>

#include "engine/host/Input.h"

// The way into Input and Keyboard, for the window and for tests. What is fed shows in the next frame, in
// order. What would hide a press or a release from that frame waits, with all behind it, for the one after:
// a down and an up fed together take two frames.
namespace Engine::InputFeed {

// `finger` is any number that tells the fingers on the screen apart.
void TouchDown(int64_t finger, Vector2 position);
void TouchMove(int64_t finger, Vector2 position);
void TouchUp(int64_t finger);
void TouchCancel(int64_t finger);

void MouseMove(Vector2 position);
void MouseLeave();
void MouseDown(MouseButton button = MouseButton::Left);
void MouseUp(MouseButton button = MouseButton::Left);
void Scroll(Vector2 notches);

// Repeating KeyDown is the key's auto-repeat. Letters are typed by Text, not by their keys.
void KeyDown(Key key);
void KeyUp(Key key);
// Finished text, which also ends a composition.
void Text(std::string text);
// What the input method has so far; "" when it gives up.
void Composition(std::string text);
// An editing command by name, such as "SelectAll".
void Command(std::string name);

void Acceleration(Vector3 acceleration);
// Cancels every touch and lets go of every key and button.
void ReleaseAll();

}  // namespace Engine::InputFeed
