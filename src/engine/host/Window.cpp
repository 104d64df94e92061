/*
 * Opens the window, turns its SDL events into calls on Application and Screen, and keeps window
 * and screen in step. The Input phase pumps the events, and each goes to Window::Handle before the
 * taps. Sizes travel both ways: FollowScreen applies the screen's size to the window, and
 * HandleResize stores a dragged size in the screen, with gFrame as the last state known to both.
 * Drawing works without a window, on a hidden one with the off-screen driver. Open has to come
 * before StartVideo and MakeContext, because it refuses to start once video runs headless.
 */
#include "engine/host/Window.h"

#include <SDL.h>

#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/host/Application.h"
#include "engine/host/Screen.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Time.h"

// The graphics driver and the desktop bus keep memory to the end, and the threads of the driver meet in code
// that the sanitizers cannot see.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:_dri.so\nleak:libgallium\nleak:libEGL_mesa\nleak:libGLX_mesa\nleak:libLLVM\nleak:libdbus-1\n";
}
// The leak checker follows the dynamic TLS blocks that the driver's threads get through __tls_get_addr, and
// can fault on one that a thread is giving up at exit, after every test has passed. What the driver keeps
// there is suppressed anyway.
extern "C" const char* __lsan_default_options() { return "print_suppressions=0:intercept_tls_get_addr=0"; }
extern "C" const char* __tsan_default_suppressions() {
  return "race:_dri.so\nrace:libgallium\nmutex:_dri.so\nmutex:libgallium\n";
}

namespace Engine {
namespace {

// `hear` is called without a null test, unlike the other two.
struct Tap {
  void (*before)();
  void (*hear)(const SDL_Event&);
  void (*after)();
};

// Never closed: unloading the driver would leave its memory with no name to suppress it by.
SDL_Window* gWindow = nullptr;
SDL_GLContext gContext = nullptr;
// Where the window was when the screen last agreed with it.
Window::Frame gFrame;

// A local static, because WindowTaps in other source files may be constructed before this file's
// globals.
std::vector<Tap>& Taps() {
  static std::vector<Tap> taps;
  return taps;
}

[[noreturn]] void ThrowSdlError(std::string_view what) {
  throw NotSupportedError(Concat(what, ": ", SDL_GetError()));
}

bool StartDriver(const char* drivers) {
  // Keeps SDL from catching SIGINT and SIGTERM and turning them into quit events.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // The override priority makes this choice win over the SDL_VIDEODRIVER environment variable.
  if (drivers) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers, SDL_HINT_OVERRIDE);
  return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

// Without a display SDL falls back on drivers that show nothing.
bool DriverShowsWindows() {
  // Needs a started driver: without one SDL returns null, from which no string_view can be made.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return driver != "offscreen" && driver != "dummy" && driver != "evdev";
}

SDL_Window* CreateWindow(const char* title, Vector2Int size, Uint32 flags) {
  // SDL chooses the window's pixel format from these attributes, so they are set before
  // SDL_CreateWindow.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_Window* window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                        flags | SDL_WINDOW_OPENGL);
  if (!window) ThrowSdlError("cannot make a window for OpenGL ES 3.0");
  return window;
}

Window::Frame PresentFrame() {
  Vector2Int position, size;
  SDL_GetWindowPosition(gWindow, &position.x, &position.y);
  SDL_GetWindowSize(gWindow, &size.x, &size.y);
  return {position.x, position.y, position.x + size.x, position.y + size.y};
}

Vector2Int SizeOf(Window::Frame frame) { return {frame.right - frame.left, frame.bottom - frame.top}; }

// The window system does not say what the user holds, so it is told from the sides that moved.
Window::Edge DraggedEdge(Window::Frame before, Window::Frame now) {
  using enum Window::Edge;
  const bool left = now.left != before.left, top = now.top != before.top;
  // An unchanged height means a side was dragged, an unchanged width the top or bottom, and
  // otherwise a corner. From {100, 100, 500, 400} to {80, 100, 500, 450} the left has moved and
  // the top has not, which gives BottomLeft.
  if (SizeOf(now).y == SizeOf(before).y) return left ? Left : Right;
  if (SizeOf(now).x == SizeOf(before).x) return top ? Top : Bottom;
  return top ? (left ? TopLeft : TopRight) : (left ? BottomLeft : BottomRight);
}

}  // namespace

struct WindowHooks {
  static void Pump() {
    for (const Tap& tap : Taps()) {
      if (tap.before) Guarded(tap.before);
    }
    for (SDL_Event event; gWindow && SDL_PollEvent(&event);) {
      // Comes before the taps, so they already see the screen's new size when they convert
      // positions.
      Guarded([&] { Window::Handle(event); });
      for (const Tap& tap : Taps()) Guarded([&] { tap.hear(event); });
    }
    for (const Tap& tap : Taps()) {
      if (tap.after) Guarded(tap.after);
    }
  }

  static void FollowSleepSetting() {
    const bool maySleep = Application::settings.sleepTimeout != Application::kNeverSleep;
    // Compares with SDL's own state, so SDL is called just when the setting and that state differ.
    if (gWindow && maySleep != static_cast<bool>(SDL_IsScreenSaverEnabled()))
      maySleep ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver();
  }
};

static const FrameHook kPump(Phase::Input, WindowHooks::Pump);
static const FrameHook kSleep(Phase::Present, WindowHooks::FollowSleepSetting);
static const FrameHook kRelease(Phase::Release, [] { Window::sizing = nullptr; });

WindowTap::WindowTap(void (*before)(), void (*hear)(const SDL_Event&), void (*after)()) {
  Taps().push_back({before, hear, after});
}

Callback<void(Window::Edge, Window::Frame&)> Window::sizing;

bool Window::Open(const std::string& title) {
  if (gWindow) return true;
  // Video without a window means that StartVideo has chosen the off-screen driver, which cannot
  // show one.
  if (SDL_WasInit(SDL_INIT_VIDEO)) throw InvalidOperationError("the program is already running headless");
  if (!StartDriver(nullptr)) return false;
  if (!DriverShowsWindows()) {
    // Undoes the start, so that a later StartVideo finds no video running and picks the off-screen
    // driver.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
  }
  gWindow = CreateWindow(title.c_str(), Screen::Size(), SDL_WINDOW_RESIZABLE);
  // Applies full screen, which CreateWindow was not told of, and takes the first gFrame for later
  // events to be compared with.
  FollowScreen();
  return true;
}

SDL_Window* Window::Native() { return gWindow; }

Rect Window::ScreenArea() {
  const Vector2 screen = Screen::Size();
  const Vector2 window = gWindow ? Vector2(SizeOf(PresentFrame())) : screen;
  // The smaller ratio makes the whole picture fit. A 540 x 960 screen in a 1080 x 960 window has
  // ratios 2 and 1, so it stays 540 x 960 with its corner at (270, 0).
  const Vector2 size = glm::round(screen * std::min(window.x / screen.x, window.y / screen.y));
  const Vector2 corner = glm::floor((window - size) / 2.f);
  return {corner.x, corner.y, size.x, size.y};
}

Vector2 Window::ToScreenPoint(Vector2 windowPoint) {
  const Rect area = ScreenArea();
  const float height = static_cast<float>(gWindow ? SizeOf(PresentFrame()).y : Screen::Height());
  // Flips y, then measures from the picture's corner. In that 1080 x 960 window, (540, 240)
  // becomes (270, 720). A point on the black bars lands outside the screen's range.
  const Vector2 inArea = Vector2(windowPoint.x, height - windowPoint.y) - area.Min();
  // The lower bound of 1 avoids dividing by zero when the area is empty.
  return inArea * Vector2(Screen::Size()) / glm::max(area.Size(), 1.f);
}

void Window::StartVideo() {
  if (!SDL_WasInit(SDL_INIT_VIDEO) && !StartDriver("offscreen"))
    ThrowSdlError("cannot start the video driver");
}

void Window::MakeContext() {
  if (gContext) return;
  StartVideo();
  // The hidden window is not stored in gWindow, so IsOpen stays false in a headless program.
  gContext = SDL_GL_CreateContext(gWindow ? gWindow : CreateWindow("", {1, 1}, SDL_WINDOW_HIDDEN));
  if (!gContext) ThrowSdlError("cannot make an OpenGL ES 3.0 context");
}

void Window::SwapBuffers() {
  // Waiting for the display as well as for the frame rate would miss both.
  const int interval = Application::settings.targetFrameRate <= 0 && Time::Step() == 0;
  // -1 is neither of the two intervals, so the first call passes its value to SDL.
  static int lastInterval = -1;
  if (std::exchange(lastInterval, interval) != interval) SDL_GL_SetSwapInterval(interval);
  SDL_GL_SwapWindow(gWindow);
}

void Window::FollowScreen() {
  if (!gWindow) return;
  SDL_SetWindowFullscreen(gWindow, Screen::IsFullScreen() ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  // Skipped in full screen, where the window takes the desktop's size and ScreenArea fits the
  // picture into it.
  if (!Screen::IsFullScreen()) SDL_SetWindowSize(gWindow, Screen::Width(), Screen::Height());
  // A later event that reports this same size then counts as no resize.
  gFrame = PresentFrame();
}

void Window::Handle(const SDL_Event& event) {
  if (event.type == SDL_QUIT) Application::RequestQuit();
  if (event.type == SDL_APP_LOWMEMORY) Application::ReportLowMemory();
  if (event.type != SDL_WINDOWEVENT) return;
  switch (event.window.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: Application::SetFocused(true); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: Application::SetFocused(false); break;
    case SDL_WINDOWEVENT_MINIMIZED: Application::SetPaused(true); break;
    case SDL_WINDOWEVENT_RESTORED:
    // A minimized window may come back maximized, so both events end the pause.
    case SDL_WINDOWEVENT_MAXIMIZED: Application::SetPaused(false); break;
    case SDL_WINDOWEVENT_MOVED:
    case SDL_WINDOWEVENT_SIZE_CHANGED: HandleResize(); break;
  }
}

void Window::HandleResize() {
  const Frame dragged = PresentFrame();
  // Replaced before the return below, so that a mere move is remembered too. Otherwise the next
  // drag would take the moved sides for dragged ones.
  const Frame before = std::exchange(gFrame, dragged);
  // In full screen the window has the desktop's size, which must not become the screen's.
  if (Screen::IsFullScreen() || SizeOf(dragged) == SizeOf(before)) return;

  Frame wanted = dragged;
  // `wanted` goes in equal to `dragged`; a handler that keeps a fixed shape, say, changes it in
  // place.
  sizing(DraggedEdge(before, dragged), wanted);
  Screen::FollowWindow(SizeOf(wanted), false);
  if (wanted.left != dragged.left || wanted.top != dragged.top)
    SDL_SetWindowPosition(gWindow, wanted.left, wanted.top);
  // A rewritten frame has to go back to the window, since FollowWindow changes the screen alone.
  // The position is set first, as FollowScreen ends by recording the frame.
  if (wanted != dragged) FollowScreen();
}

}  // namespace Engine
