// Feeds Input from the window's events, and drives the devices that SDL knows.
#include <SDL.h>

#include "engine/base/Log.h"
#include "engine/host/InputFeed.h"
#include "engine/host/InputState.h"
#include "engine/host/Screen.h"
#include "engine/host/Window.h"

namespace Engine {
namespace {

constexpr Uint32 kBuzzMilliseconds = 400;

constexpr std::pair<SDL_Keycode, Key> kNamedKeys[] = {
    {SDLK_BACKSPACE, Key::Backspace}, {SDLK_TAB, Key::Tab},           {SDLK_RETURN, Key::Return},
    {SDLK_ESCAPE, Key::Escape},       {SDLK_AC_BACK, Key::Escape},    {SDLK_SPACE, Key::Space},
    {SDLK_DELETE, Key::Delete},       {SDLK_INSERT, Key::Insert},     {SDLK_KP_ENTER, Key::KeypadEnter},
    {SDLK_HOME, Key::Home},           {SDLK_END, Key::End},           {SDLK_PAGEUP, Key::PageUp},
    {SDLK_PAGEDOWN, Key::PageDown},   {SDLK_LEFT, Key::LeftArrow},    {SDLK_RIGHT, Key::RightArrow},
    {SDLK_UP, Key::UpArrow},          {SDLK_DOWN, Key::DownArrow},    {SDLK_LSHIFT, Key::LeftShift},
    {SDLK_RSHIFT, Key::RightShift},   {SDLK_LCTRL, Key::LeftControl}, {SDLK_RCTRL, Key::RightControl},
    {SDLK_LALT, Key::LeftAlt},        {SDLK_RALT, Key::RightAlt},     {SDLK_LGUI, Key::LeftCommand},
    {SDLK_RGUI, Key::RightCommand}};

// Counts on from `first`, so letters, digits and function keys must each stand in unbroken order
// in Key.
Key After(Key first, int steps) { return static_cast<Key>(static_cast<int>(first) + steps); }

// The three ranges are worked out by offset, so SDLK_c becomes Key::A + 2. Other keys are looked
// up in the table, and what is left over gives Key::None, which HearKey drops.
Key ToKey(const SDL_Keysym& key) {
  if (key.sym >= SDLK_a && key.sym <= SDLK_z) return After(Key::A, key.sym - SDLK_a);
  if (key.sym >= SDLK_0 && key.sym <= SDLK_9) return After(Key::Digit0, key.sym - SDLK_0);
  if (key.sym >= SDLK_F1 && key.sym <= SDLK_F12) return After(Key::F1, key.sym - SDLK_F1);
  for (const auto& [code, named] : kNamedKeys) {
    if (code == key.sym) return named;
  }
  // On a layout without Latin letters, shortcuts go by the key's place.
  const bool isLetterPlace = key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z;
  // A Cyrillic letter has a code above 0x7F, so the key in the place of A counts as Key::A.
  // Punctuation in a letter's place, such as the comma that a French layout has at M, is below
  // that limit and stays Key::None.
  return isLetterPlace && key.sym > 0x7F ? After(Key::A, key.scancode - SDL_SCANCODE_A) : Key::None;
}

void HearKey(const SDL_KeyboardEvent& event) {
  const Key key = ToKey(event.keysym);
  if (key != Key::None) event.state == SDL_PRESSED ? InputFeed::KeyDown(key) : InputFeed::KeyUp(key);
}

// The middle of the pixel, which keeps every row and column inside the screen.
void MoveMouse(int x, int y) { InputFeed::MouseMove(Window::ToScreenPoint(Vector2(x, y) + 0.5f)); }

void HearButton(const SDL_MouseButtonEvent& event) {
  // SDL also makes mouse events out of touches. HearFinger already reports those, so taking them
  // here would count a finger twice. Side buttons have numbers above SDL_BUTTON_RIGHT and are
  // dropped.
  if (event.which == SDL_TOUCH_MOUSEID || event.button > SDL_BUTTON_RIGHT) return;
  const MouseButton button = event.button == SDL_BUTTON_LEFT    ? MouseButton::Left
                             : event.button == SDL_BUTTON_RIGHT ? MouseButton::Right
                                                                : MouseButton::Middle;
  // Must come before the press, because a left press starts its touch at the last fed mouse
  // position.
  MoveMouse(event.x, event.y);
  event.state == SDL_PRESSED ? InputFeed::MouseDown(button) : InputFeed::MouseUp(button);
}

Vector2 WindowSize() {
  Vector2Int size;
  SDL_GetWindowSize(Window::Native(), &size.x, &size.y);
  return size;
}

// A track pad reports fingers too, but they are not on the screen.
void HearFinger(const SDL_TouchFingerEvent& event) {
  // The first test drops the touches that SDL makes out of mouse events, which HearButton and
  // MoveMouse already cover.
  if (event.touchId == SDL_MOUSE_TOUCHID || SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT)
    return;
  // SDL gives fingers as fractions of the window, so 0.5 in a window 800 wide is 400.
  const Vector2 position = Window::ToScreenPoint(Vector2(event.x, event.y) * WindowSize());
  if (event.type == SDL_FINGERDOWN) return InputFeed::TouchDown(event.fingerId, position);
  // The lifting event carries a position too, so the touch first moves there and then ends where
  // the finger left.
  InputFeed::TouchMove(event.fingerId, position);
  if (event.type == SDL_FINGERUP) InputFeed::TouchUp(event.fingerId);
}

// SDL gives the force that holds the device up, with z toward the user; a device at rest on its back reads
// (0, 0, -1) here.
void HearSensor(const SDL_SensorEvent& event) {
  // The division turns metres per second squared into g.
  InputFeed::Acceleration(-Vector3(event.data[0], event.data[1], event.data[2]) / SDL_STANDARD_GRAVITY);
}

void Hear(const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: return HearKey(event.key);
    case SDL_TEXTINPUT: return InputFeed::Text(event.text.text);
    case SDL_TEXTEDITING: return InputFeed::Composition(event.edit.text);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return HearButton(event.button);
    // The precise values keep the fractions of a notch that smooth wheels and track pads report.
    case SDL_MOUSEWHEEL: return InputFeed::Scroll({event.wheel.preciseX, event.wheel.preciseY});
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return HearFinger(event.tfinger);
    case SDL_SENSORUPDATE: return HearSensor(event.sensor);
    case SDL_MOUSEMOTION:
      if (event.motion.which != SDL_TOUCH_MOUSEID) MoveMouse(event.motion.x, event.motion.y);
      return;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_LEAVE) InputFeed::MouseLeave();
      // Once the focus is gone, the key's release goes to another window, and the key would stay
      // held here.
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) InputFeed::ReleaseAll();
      return;
  }
}

const WindowTap kTap(nullptr, Hear, nullptr);

// -1 when there is none.
int FindSensor(SDL_SensorType type) {
  // Sensors are a subsystem of their own, which has to run before the devices can be counted.
  if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return -1;
  for (int index = 0; index < SDL_NumSensors(); ++index) {
    if (SDL_SensorGetDeviceType(index) == type) return index;
  }
  return -1;
}

SDL_Sensor* FindAccelerometer() {
  const int index = FindSensor(SDL_SENSOR_ACCEL);
  return index < 0 ? nullptr : SDL_SensorOpen(index);
}

SDL_Haptic* FindVibrator() {
  if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0 || SDL_NumHaptics() < 1) return nullptr;
  SDL_Haptic* const device = SDL_HapticOpen(0);
  // SDL_HapticRumblePlay works only after this preparation, so a device that fails it counts as
  // none.
  return device && SDL_HapticRumbleInit(device) == 0 ? device : nullptr;
}

// A headless run leaves the machine's devices alone.
template <auto Find>
auto* Opened() {
  // Each Find function makes its own instance of the template, and so has its own device and its
  // own `tried`.
  static decltype(Find()) device = nullptr;
  static bool tried = false;
  // The order of the tests matters: without a window `tried` stays false, so an early call does
  // not use up the single attempt. After that attempt the answer is kept, even when it is null.
  if (Window::IsOpen() && !std::exchange(tried, true)) device = Find();
  return device;
}

}  // namespace

bool OpenAccelerometer() { return Opened<FindAccelerometer>() != nullptr; }
// Looks for the sensor at each call and does not open it.
bool Input::HasGyroscope() { return Window::IsOpen() && FindSensor(SDL_SENSOR_GYRO) >= 0; }
bool Input::CanVibrate() { return Opened<FindVibrator>() != nullptr; }

void Input::Vibrate() {
  if (SDL_Haptic* const device = Opened<FindVibrator>()) SDL_HapticRumblePlay(device, 1, kBuzzMilliseconds);
  RaiseGuarded(vibrated);
}

// Scales a screen position to the window's area and then turns it over, since SDL counts rows from
// the top. With a 1600 by 1200 screen filling an 800 by 600 window, (400, 200) becomes (200, 100)
// and the caret goes to (200, 500).
void PlaceCandidateList(Vector2 position) {
  if (!Window::IsOpen()) return;
  const Rect area = Window::ScreenArea();
  const Vector2 point = area.Min() + position * area.Size() / Vector2(Screen::Size());
  const SDL_Rect caret{RoundToInt(point.x), RoundToInt(WindowSize().y - point.y), 1, 1};
  SDL_SetTextInputRect(&caret);
}

}  // namespace Engine
