#pragma once

#include <vector>

#include "engine/math/Vector.h"
#include "engine/reflect/ClassInfo.h"

namespace Engine {

struct Resolution {
  bool operator==(const Resolution&) const = default;

  int width = 0;
  int height = 0;
  // In hertz; 0 when it is not known.
  int refreshRate = 0;
};

enum class ScreenOrientation { Portrait = 1, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

// The picture that the game draws, with or without a window to show it. It follows the window when the user
// resizes that, and is fitted into it, between black bars, in full screen.
class Screen {
 public:
  static constexpr Vector2Int kFirstSize{540, 960};
  static constexpr int kMaxSide = 8192;

  // In pixels.
  static Vector2Int Size();
  static int Width() { return Size().x; }
  static int Height() { return Size().y; }
  // Holds at once. A side outside 1 to kMaxSide is an ArgumentError.
  static void SetResolution(int width, int height, bool fullScreen);

  static bool IsFullScreen();
  static void SetFullScreen(bool fullScreen) { SetResolution(Width(), Height(), fullScreen); }

  // Without a window, the display is taken to be as large as the screen.
  static Resolution DesktopResolution();
  // Smallest first.
  static std::vector<Resolution> Resolutions();
  static float Dpi();
  static ScreenOrientation Orientation();

  // From 0 to 1. It dims the picture in the window, and not the display.
  static float Brightness();
  static void SetBrightness(float brightness);

  static void Describe(Class<Screen>& c);

 private:
  friend class Window;
  static void FollowWindow(Vector2Int size, bool fullScreen);
};

}  // namespace Engine
