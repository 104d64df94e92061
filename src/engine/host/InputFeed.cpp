/*
 * Turns reports of fingers, mouse, keys and text into the state that Input reads, one frame at a
 * time. The public functions only queue closures; BeginFrame ages the last frame's state and then
 * applies the queue in order until a closure answers false. That one and those behind it stay for
 * the next frame, so a touch's beginning and end never fall into the same one. The left mouse
 * button runs through the same functions as a finger, and its held state is worked out from the
 * touches afterwards.
 */
#include "engine/host/InputFeed.h"

#include "engine/base/Unicode.h"
#include "engine/host/InputState.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Time.h"

namespace Engine::InputFeed {
namespace {

// The left button's touch goes by this number, so no real finger may use it.
constexpr int64_t kMouseFinger = INT64_MIN;
// A touch continues a series of taps when it begins this soon after the last one ended, and this near.
constexpr double kTapSeconds = 0.3;
constexpr float kTapPixels = 40;

// Applies one piece of news, or answers false to have it wait for the next frame.
using News = std::function<bool()>;

struct Source {
  int64_t finger;
  Vector2 start;
};

// A count of 0 means that the last touch was no tap, so the next one starts again at 1.
struct LastTap {
  double time = 0;
  Vector2 position;
  int count = 0;
};

struct Feed {
  std::vector<News> waiting;
  // In step with gInput.touches.
  std::vector<Source> sources;
  // Where the mouse itself is, whatever the fingers do.
  Vector2 cursor;
  LastTap lastTap;
};

Feed gFeed;

// A closure that returns nothing is wrapped in one that answers true, so only news that may have
// to wait needs to return a bool.
template <class F>
void Queue(F apply) {
  if constexpr (std::is_void_v<decltype(apply())>) {
    Queue([apply] { return apply(), true; });
  } else {
    gFeed.waiting.push_back(std::move(apply));
  }
}

// Gives null for a touch that is already over, so late moves and second releases have no effect.
// The index is shared because both lists grow and shrink together.
Touch* FindTouch(int64_t finger) {
  const auto found = std::ranges::find(gFeed.sources, finger, &Source::finger);
  if (found == gFeed.sources.end()) return nullptr;
  Touch& touch = gInput.touches[found - gFeed.sources.begin()];
  return touch.IsOver() ? nullptr : &touch;
}

bool AnyTouchIs(TouchPhase phase) { return std::ranges::count(gInput.touches, phase, &Touch::phase) > 0; }

// With 0 and 2 in use this gives 1.
int FreeFingerId() {
  int id = 0;
  while (std::ranges::count(gInput.touches, id, &Touch::fingerId) > 0) ++id;
  return id;
}

// A second touch 0.2 seconds after a first tap and 10 pixels away gives 2; after 0.4 seconds it
// gives 1. The time is that of applying the news, not of feeding it.
int TapCountAt(Vector2 position) {
  const LastTap& last = gFeed.lastTap;
  const bool continues = Time::PreciseUnscaledNow() - last.time <= kTapSeconds &&
                         glm::distance(position, last.position) <= kTapPixels;
  return continues ? last.count + 1 : 1;
}

bool BeginTouch(int64_t finger, Vector2 position) {
  // A touch that has just ended keeps its place for this frame. If a new one joined it, the left
  // button would stay held throughout, and both the release and the new press would be lost.
  if (std::ranges::any_of(gInput.touches, &Touch::IsOver)) return false;
  // A repeated down for the same finger is used up without a second touch.
  if (FindTouch(finger)) return true;
  gInput.touches.push_back(
      {.fingerId = FreeFingerId(), .position = position, .tapCount = TapCountAt(position)});
  gFeed.sources.push_back({finger, position});
  gInput.mouseHovering = finger == kMouseFinger;
  return true;
}

bool MoveTouch(int64_t finger, Vector2 position) {
  Touch* const touch = FindTouch(finger);
  if (!touch || touch->position == position) return true;
  // Began has to be seen for a whole frame, so the move waits, and with it the rest of the queue.
  if (touch->phase == TouchPhase::Began) return false;
  // Several moves may arrive in one frame, so they add up: from 10 to 15 to 18 gives 8.
  touch->deltaPosition += position - touch->position;
  touch->position = position;
  touch->phase = TouchPhase::Moved;
  return true;
}

bool EndTouch(int64_t finger, TouchPhase phase) {
  Touch* const touch = FindTouch(finger);
  if (!touch) return true;
  if (touch->phase == TouchPhase::Began) return false;
  touch->phase = phase;
  const Vector2 start = gFeed.sources[touch - gInput.touches.data()].start;
  // Only the distance between start and end decides; how long the finger stayed down does not
  // matter.
  const bool wasTap = phase == TouchPhase::Ended && glm::distance(start, touch->position) <= kTapPixels;
  gFeed.lastTap = {Time::PreciseUnscaledNow(), touch->position, wasTap ? touch->tapCount : 0};
  return true;
}

bool SetButton(MouseButton button, bool held) {
  // The left button is never set directly here, since MirrorTouchesToMouse does it. The touch
  // starts at `cursor` because gInput.mousePosition may be following a finger.
  if (button == MouseButton::Left)
    return held ? BeginTouch(kMouseFinger, gFeed.cursor) : EndTouch(kMouseFinger, TouchPhase::Ended);
  // A press waits while this frame still shows a release of the same button, and the other way
  // round.
  if (held ? gInput.buttons.WasReleased(button) : gInput.buttons.WasPressed(button)) return false;
  gInput.buttons.Set(button, held);
  return true;
}

KeyEvent WithModifiers(KeyEvent event) {
  const auto either = [](Key left, Key right) {
    return gInput.keys.IsHeld(left) || gInput.keys.IsHeld(right);
  };
  event.shift = either(Key::LeftShift, Key::RightShift);
  event.control = either(Key::LeftControl, Key::RightControl);
  event.alt = either(Key::LeftAlt, Key::RightAlt);
  event.command = either(Key::LeftCommand, Key::RightCommand);
  return event;
}

// Gives characters only for Return, Enter and Tab, and none while Control, Alt or Command is held.
// Other characters come through Text.
char16_t CharacterOf(const KeyEvent& event) {
  if (event.type != KeyEvent::Type::KeyDown || event.control || event.alt || event.command) return 0;
  if (event.key == Key::Return || event.key == Key::KeypadEnter) return u'\n';
  return event.key == Key::Tab ? u'\t' : 0;
}

void SetKey(Key key, bool held) {
  // Goes before WithModifiers, so the event for pressing Shift already has `shift` set and the one
  // for letting go has not. On a repeated press this changes nothing, but the event is still
  // added.
  gInput.keys.Set(key, held);
  KeyEvent event = WithModifiers({held ? KeyEvent::Type::KeyDown : KeyEvent::Type::KeyUp, key});
  event.character = CharacterOf(event);
  gInput.keyEvents.push_back(event);
}

void AgeTouches() {
  // Runs backwards so that erasing an entry does not shift those still to be visited.
  for (size_t i = gInput.touches.size(); i-- > 0;) {
    Touch& touch = gInput.touches[i];
    if (touch.IsOver()) {
      gInput.touches.erase(gInput.touches.begin() + i);
      gFeed.sources.erase(gFeed.sources.begin() + i);
    } else {
      touch.phase = TouchPhase::Stationary;
      touch.deltaPosition = {};
      touch.deltaTime = Time::UnscaledDelta();
    }
  }
}

void MirrorTouchesToMouse() {
  if (!gInput.touches.empty()) gInput.mousePosition = gInput.touches.front().position;
  // With no touches all_of is true, so the button is up. With several it stays held until the last
  // one is over.
  gInput.buttons.Set(MouseButton::Left, !std::ranges::all_of(gInput.touches, &Touch::IsOver));
}

void BeginFrame() {
  AgeTouches();
  gInput.buttons.BeginFrame();
  gInput.keys.BeginFrame();
  gInput.keyEvents.clear();
  gInput.scrollDelta = {};

  // Closures applied here must not call Queue, because a growing vector would invalidate `next`.
  auto next = gFeed.waiting.begin();
  while (next != gFeed.waiting.end() && (*next)()) ++next;
  gFeed.waiting.erase(gFeed.waiting.begin(), next);
  MirrorTouchesToMouse();
}

// The phase after the one in which the window is read.
const FrameHook kBeginFrame(Phase::Deliveries, BeginFrame);
const FrameHook kForget(Phase::Release, [] {
  gFeed = {};
  gInput = {};
  Input::vibrated.Clear();
});

}  // namespace

void TouchDown(int64_t finger, Vector2 position) {
  Queue([=] { return BeginTouch(finger, position); });
}

void TouchMove(int64_t finger, Vector2 position) {
  Queue([=] { return MoveTouch(finger, position); });
}

void TouchUp(int64_t finger) {
  Queue([=] { return EndTouch(finger, TouchPhase::Ended); });
}

void TouchCancel(int64_t finger) {
  Queue([=] { return EndTouch(finger, TouchPhase::Canceled); });
}

void MouseMove(Vector2 position) {
  Queue([=] {
    // Answers true at once when the left button is up, so plain movement is not held back. During
    // a drag's first frame it waits, and the cursor waits with it.
    if (!MoveTouch(kMouseFinger, position)) return false;
    gInput.mousePosition = gFeed.cursor = position;
    gInput.mouseHovering = true;
    return true;
  });
}

void MouseLeave() {
  Queue([] { gInput.mouseHovering = false; });
}

void MouseDown(MouseButton button) {
  Queue([=] { return SetButton(button, true); });
}

void MouseUp(MouseButton button) {
  Queue([=] { return SetButton(button, false); });
}

void Scroll(Vector2 notches) {
  Queue([=] { gInput.scrollDelta += notches; });
}

void KeyDown(Key key) {
  Queue([=] { SetKey(key, true); });
}

void KeyUp(Key key) {
  Queue([=] { SetKey(key, false); });
}

void Text(std::string text) {
  // One event for each UTF-16 unit, so a character beyond the basic plane arrives as two.
  Queue([units = ToUtf16(text)] {
    gInput.composition.clear();
    for (char16_t unit : units) gInput.keyEvents.push_back(WithModifiers({.character = unit}));
  });
}

// The event without key or character tells the focused field to look at the composition again.
void Composition(std::string text) {
  Queue([valid = ToValidUtf8(text)] {
    if (std::exchange(gInput.composition, valid) != valid) gInput.keyEvents.push_back({});
  });
}

void Command(std::string name) {
  Queue([=] { gInput.keyEvents.push_back({.type = KeyEvent::Type::Command, .commandName = name}); });
}

void Acceleration(Vector3 acceleration) {
  Queue([=] { gInput.acceleration = acceleration; });
}

void ReleaseAll() {
  Queue([] {
    // EndTouch refuses a touch in its first frame, so this waits until none is left that would be
    // skipped. Keys are let go without KeyUp events.
    if (AnyTouchIs(TouchPhase::Began)) return false;
    for (const Source& source : gFeed.sources) EndTouch(source.finger, TouchPhase::Canceled);
    gInput.buttons.ReleaseAll();
    gInput.keys.ReleaseAll();
    return true;
  });
}

}  // namespace Engine::InputFeed
