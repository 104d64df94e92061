/*
 * Keeps the picture's size, full-screen flag and brightness, and asks SDL about the display, with
 * substitutes when there is none. A size that the game sets is stored and then pushed to the
 * window; one that the user drags arrives through FollowWindow, which just stores it.
 */
#include "engine/host/Screen.h"

#include <SDL.h>

#include "engine/host/Window.h"
#include "engine/scene/Frame.h"
#include "engine/script/Class.h"

namespace Engine {
namespace {

constexpr float kUsualDpi = 96;

struct State {
  Vector2Int size = Screen::kFirstSize;
  bool fullScreen = false;
  float brightness = 1;
};

State gState;
// Back to 540 x 960, not full screen, at full brightness.
const FrameHook kReset(Phase::Release, [] { gState = {}; });

// Negative without a window.
int Display() { return Window::IsOpen() ? SDL_GetWindowDisplayIndex(Window::Native()) : -1; }
Resolution ToResolution(const SDL_DisplayMode& mode) { return {mode.w, mode.h, mode.refresh_rate}; }

}  // namespace

Vector2Int Screen::Size() { return gState.size; }
bool Screen::IsFullScreen() { return gState.fullScreen; }

void Screen::SetResolution(int width, int height, bool fullScreen) {
  // One test for both sides: 0 x 600 fails on the smaller, 9000 x 600 on the larger.
  if (std::min(width, height) < 1 || std::max(width, height) > kMaxSide)
    throw ArgumentError("resolution", Concat(width, " x ", height, " has a side outside 1 to ", kMaxSide));
  // Stored first, because FollowScreen reads the size and the mode back from here.
  FollowWindow({width, height}, fullScreen);
  Window::FollowScreen();
}

void Screen::FollowWindow(Vector2Int size, bool fullScreen) {
  // A window's size is clamped where SetResolution would throw: a width of 9000 becomes 8192.
  gState.size = glm::clamp(size, 1, kMaxSide);
  gState.fullScreen = fullScreen;
}

Resolution Screen::DesktopResolution() {
  SDL_DisplayMode mode;
  if (Display() < 0 || SDL_GetDesktopDisplayMode(Display(), &mode) != 0) return {Width(), Height()};
  return ToResolution(mode);
}

std::vector<Resolution> Screen::Resolutions() {
  std::vector<Resolution> resolutions;
  // SDL lists the largest modes first, so counting down gives the smallest first. Without a
  // display the loop does not run.
  for (int index = Display() < 0 ? 0 : SDL_GetNumDisplayModes(Display()); index-- > 0;) {
    SDL_DisplayMode mode;
    if (SDL_GetDisplayMode(Display(), index, &mode) == 0) resolutions.push_back(ToResolution(mode));
  }
  // Modes that differ just in pixel format are equal as Resolutions; neighbours of that kind are
  // merged.
  resolutions.erase(std::unique(resolutions.begin(), resolutions.end()), resolutions.end());
  return resolutions.empty() ? std::vector{DesktopResolution()} : resolutions;
}

float Screen::Dpi() {
  float dpi = 0;
  if (Display() >= 0) SDL_GetDisplayDPI(Display(), nullptr, &dpi, nullptr);
  return dpi > 0 ? dpi : kUsualDpi;
}

ScreenOrientation Screen::Orientation() {
  // A square screen counts as portrait.
  return Width() > Height() ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
}

float Screen::Brightness() { return gState.brightness; }
// NaN fails the comparison and so becomes 0, like a negative value; 1.5 becomes 1.
void Screen::SetBrightness(float brightness) { gState.brightness = brightness > 0 ? Clamp01(brightness) : 0; }

void Screen::Describe(Class<Screen>& c) {
  c.Publish("Engine.Screen");
  c.Property<&Width>("width");
  c.Property<&Height>("height");
  c.Property<&Dpi>("dpi");
  c.Property<&Orientation>("orientation");
  c.Property<&IsFullScreen, &SetFullScreen>("fullScreen");
  c.Property<&Brightness, &SetBrightness>("brightness");
  c.Method<&SetResolution>("SetResolution", Defaults(false));
}
ENGINE_CLASS(Screen);
ENGINE_ENUM(ScreenOrientation, "Engine.ScreenOrientation", Portrait, PortraitUpsideDown, LandscapeLeft,
            LandscapeRight);

}  // namespace Engine
