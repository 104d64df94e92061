/*
 * Holds a desktop window to one ratio of width to height, both while the user drags its border and
 * in full screen. OnStart hooks into the window's sizing callback and the quit queries. OnSizing
 * corrects the frame during a drag and records the size in mChosenSize; OnUpdate compares that
 * with the real screen and handles switches to and from full screen. The first quit request is
 * held back for a frame so that the earlier sizing hook can be put back.
 */
#include "platform/XWinAspectRatio.h"

#include "engine/host/Application.h"
#include "engine/host/Screen.h"
#include "engine/script/Class.h"

namespace XFrameWork {

using namespace Engine;

namespace {

// The lower bound keeps an extreme ratio from rounding a side down to 0.
int ToSide(float pixels) { return Clamp(RoundToInt(pixels), 1, Screen::kMaxSide); }
float RatioOf(Vector2 size) { return size.x / size.y; }

Vector2Int DesktopSize() {
  const Resolution desktop = Screen::DesktopResolution();
  return {desktop.width, desktop.height};
}

}  // namespace

int XWinAspectRatio::WidthFor(int height) const { return ToSide(static_cast<float>(height) * aspect); }
int XWinAspectRatio::HeightFor(int width) const { return ToSide(static_cast<float>(width) / aspect); }

void XWinAspectRatio::SetAspectRatio(float newAspectWidth, float newAspectHeight, bool apply) {
  aspectRatioWidth = newAspectWidth;
  aspectRatioHeight = newAspectHeight;
  aspect = newAspectWidth / newAspectHeight;
  // The width stays and the height follows: 1600 wide at 16:9 becomes 900 high.
  if (apply) Screen::SetResolution(Screen::Width(), HeightFor(Screen::Width()), Screen::IsFullScreen());
}

void XWinAspectRatio::OnStart() {
  Application::events.quitQueries.push_back(Bind<&XWinAspectRatio::ApplicationWantsToQuit>(this));
  aspect = FollowsScreenRatio() ? RatioOf(Screen::Size()) : aspectRatioWidth / aspectRatioHeight;
  // Taken now, so that a start in full screen does not look like a switch in the first update.
  wasFullscreenLastFrame = Screen::IsFullScreen();
  mReplacedHook = std::exchange(Window::sizing, Bind<&XWinAspectRatio::OnSizing>(this));
}

void XWinAspectRatio::OnDestroy() {
  RestoreHook();
  // The callback is built anew from the same method and object, and erase finds the stored one
  // because the two compare equal.
  std::erase(Application::events.quitQueries,
             Callback<bool()>(Bind<&XWinAspectRatio::ApplicationWantsToQuit>(this)));
}

void XWinAspectRatio::OnSizing(Window::Edge edge, Window::Frame& frame) {
  using enum Window::Edge;
  // No resolution is applied here, because the drag itself sets the size through the frame.
  if (FollowsScreenRatio()) SetAspectRatio(Screen::Width(), Screen::Height(), false);

  Vector2Int size;
  // Dragging the top or bottom makes the height lead; a side or a corner makes the width lead. At
  // 16:9, a right edge pulled to 1600 wide gives 900 high.
  if (edge == Top || edge == Bottom) {
    size.y = ToSide(Clamp(frame.bottom - frame.top, minHeightPixel, maxHeightPixel));
    size.x = WidthFor(size.y);
  } else {
    size.x = ToSide(Clamp(frame.right - frame.left, minWidthPixel, maxWidthPixel));
    size.y = HeightFor(size.x);
  }
  // The edge opposite the dragged one stays put: with right at 1000 and a width of 800, left
  // becomes 200, and the sum below gives 1000 again.
  if (edge == Left || edge == TopLeft || edge == BottomLeft) frame.left = frame.right - size.x;
  if (edge == Top || edge == TopLeft || edge == TopRight) frame.top = frame.bottom - size.y;
  frame.right = frame.left + size.x;
  frame.bottom = frame.top + size.y;

  mChosenSize = size;
  resolutionChangedEvent(size.x, size.y, Screen::IsFullScreen());
  // The earlier hook runs last and so receives the corrected frame.
  mReplacedHook(edge, frame);
}

void XWinAspectRatio::OnUpdate() {
  if (!allowFullscreen && Screen::IsFullScreen()) Screen::SetFullScreen(false);
  const bool isFullScreen = Screen::IsFullScreen();
  const bool wasFullScreen = std::exchange(wasFullscreenLastFrame, isFullScreen);
  if (isFullScreen) {
    if (!wasFullScreen) FitFullScreen();
  } else if (wasFullScreen) {
    if (mChosenSize) Choose(*mChosenSize, false);
  } else if (mChosenSize && *mChosenSize != Screen::Size()) {
    // The window differs from the recorded size, so its real height decides: 1500 by 900 at 16:9
    // becomes 1600 by 900.
    mChosenSize = {WidthFor(Screen::Height()), Screen::Height()};
    Choose(*mChosenSize, false);
  } else {
    // Stored only while windowed and settled, so FitFullScreen gets a size read before the switch.
    mDesktopSize = DesktopSize();
  }
}

void XWinAspectRatio::FitFullScreen() {
  const Vector2Int desktop = mDesktopSize.x > 0 && mDesktopSize.y > 0 ? mDesktopSize : DesktopSize();
  // On a 1920 by 1080 desktop, 4:3 is narrower and gives 1440 by 1080, while 21:9 is wider and
  // gives 1920 by 823.
  const bool fillsHeight = aspect < RatioOf(desktop);
  Choose(
      fillsHeight ? Vector2Int(WidthFor(desktop.y), desktop.y) : Vector2Int(desktop.x, HeightFor(desktop.x)),
      true);
}

void XWinAspectRatio::Choose(Vector2Int size, bool fullScreen) {
  Screen::SetResolution(size.x, size.y, fullScreen);
  resolutionChangedEvent(size.x, size.y, fullScreen);
}

void XWinAspectRatio::RestoreHook() {
  // A hook installed later by someone else is left alone, and a second call, from OnDestroy after
  // a delayed quit, finds nothing to undo.
  if (Window::sizing == SizingHook(Bind<&XWinAspectRatio::OnSizing>(this))) Window::sizing = mReplacedHook;
}

// On an inactive object the delayed quit could not run, and the window could never be closed.
bool XWinAspectRatio::ApplicationWantsToQuit() {
  if (quitStarted || !IsOnActiveObject()) return true;
  StartTask(DelayedQuit());
  return false;
}

Task XWinAspectRatio::DelayedQuit() {
  RestoreHook();
  co_await EndOfFrame();
  // Set before the new request, so that the query lets it through instead of starting another
  // delay.
  quitStarted = true;
  Application::RequestQuit();
}

void XWinAspectRatio::Describe(Class<XWinAspectRatio, Component>& c) {
  c.Field<&XWinAspectRatio::resolutionChangedEvent>("resolutionChangedEvent", Scripted);
  c.Field<&XWinAspectRatio::allowFullscreen>("allowFullscreen", Stored);
  c.Field<&XWinAspectRatio::aspectRatioWidth>("aspectRatioWidth", Stored);
  c.Field<&XWinAspectRatio::aspectRatioHeight>("aspectRatioHeight", Stored);
  c.Field<&XWinAspectRatio::minWidthPixel>("minWidthPixel", Stored);
  c.Field<&XWinAspectRatio::minHeightPixel>("minHeightPixel", Stored);
  c.Field<&XWinAspectRatio::maxWidthPixel>("maxWidthPixel", Stored);
  c.Field<&XWinAspectRatio::maxHeightPixel>("maxHeightPixel", Stored);
}
ENGINE_CLASS(XWinAspectRatio);

}  // namespace XFrameWork
