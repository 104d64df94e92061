#pragma once

#include <bitset>
#include <deque>

#include "engine/host/Input.h"
#include "engine/host/Keyboard.h"

namespace Engine {

// Keys or buttons. A number that names none reads as untouched.
template <class Id>
class Switches {
 public:
  bool IsHeld(Id id) const { return Test(mHeld, id); }
  bool WasPressed(Id id) const { return Test(mPressed, id); }
  bool WasReleased(Id id) const { return Test(mReleased, id); }

  void Set(Id id, bool held) {
    if (!IsKnown(id) || IsHeld(id) == held) return;
    mHeld[static_cast<size_t>(id)] = held;
    (held ? mPressed : mReleased).set(static_cast<size_t>(id));
  }
  void ReleaseAll() { mReleased |= std::exchange(mHeld, {}); }
  void BeginFrame() { mPressed = mReleased = {}; }

 private:
  using Bits = std::bitset<128>;
  static bool IsKnown(Id id) { return static_cast<size_t>(id) < Bits().size(); }
  static bool Test(const Bits& bits, Id id) { return IsKnown(id) && bits[static_cast<size_t>(id)]; }

  Bits mHeld, mPressed, mReleased;
};

// What InputFeed writes, and Input and Keyboard read. Not for other folders.
struct InputState {
  std::vector<Touch> touches;
  Vector2 mousePosition;
  bool mouseHovering = false;
  Vector2 scrollDelta;
  Switches<MouseButton> buttons;
  Switches<Key> keys;
  Vector3 acceleration;

  std::deque<KeyEvent> keyEvents;
  std::string composition;
  Keyboard::CompositionMode compositionMode = Keyboard::CompositionMode::Auto;
  Vector2 compositionCursor;
};

extern InputState gInput;

// Starts the accelerometer's reports, at the first call. False when there is none.
bool OpenAccelerometer();
// Tells the input method where the caret is on the screen.
void PlaceCandidateList(Vector2 position);

}  // namespace Engine
