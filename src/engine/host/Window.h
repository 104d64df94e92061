#pragma once

#include <string>

#include "engine/base/Callback.h"
#include "engine/math/Geometry.h"

union SDL_Event;
struct SDL_Window;

namespace Engine {

// A static that hears the window's events in the Input phase of every frame. `before` and `after` also run
// when there is no window; either may be null.
struct WindowTap {
  WindowTap(void (*before)(), void (*hear)(const SDL_Event& event), void (*after)());
};

// The program's one window. A program that never opens it is headless, and draws all the same.
class Window {
 public:
  enum class Edge { Left = 1, Right, Top, TopLeft, TopRight, Bottom, BottomLeft, BottomRight };
  // The inside of the window in desktop pixels, with y down.
  struct Frame {
    bool operator==(const Frame&) const = default;
    int left = 0, top = 0, right = 0, bottom = 0;
  };

  // Hears of each size that the user drags the window to, and may rewrite it. Emptied at shutdown.
  static Callback<void(Edge, Frame&)> sizing;

  // Opens it at the screen's size, before anything is drawn. False when there is no display.
  static bool Open(const std::string& title);
  static bool IsOpen() { return Native() != nullptr; }
  // Null unless it is open.
  static SDL_Window* Native();

  // The part of the window that shows the screen, in pixels from its bottom left.
  static Rect ScreenArea();
  // From the position of a window event, with y down, to screen pixels from the bottom left.
  static Vector2 ToScreenPoint(Vector2 windowPoint);

  // Starts the window system, with its off-screen driver unless the window is open. The clipboard needs it.
  static void StartVideo();
  // For the renderer: makes the GL context, which lasts as long as the process, and shows a finished frame.
  static void MakeContext();
  static void SwapBuffers();

 private:
  friend class Screen;
  friend struct WindowHooks;
  static void FollowScreen();
  static void Handle(const SDL_Event& event);
  static void HandleResize();
};

}  // namespace Engine
