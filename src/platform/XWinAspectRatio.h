#pragma once

#include "engine/base/Event.h"
#include "engine/host/Window.h"
#include "engine/scene/SceneObject.h"

namespace XFrameWork {

// Keeps the desktop window at one aspect ratio, while its frame is dragged and in full screen.
class XWinAspectRatio : public Engine::Component {
 public:
  // With `apply` the screen's height follows at once. No event is raised.
  void SetAspectRatio(float newAspectWidth, float newAspectHeight, bool apply);

  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

  static void Describe(Engine::Class<XWinAspectRatio, Engine::Component>& c);

  // (width, height, full screen), whenever the component chooses a size.
  Engine::Event<int /*width*/, int /*height*/, bool /*fullScreen*/> resolutionChangedEvent;
  bool allowFullscreen = true;
  // Negative: the screen's, from the first drag on.
  float aspectRatioWidth = -1;
  float aspectRatioHeight = -1;
  // They bound only the side that is dragged.
  int minWidthPixel = 128;
  int minHeightPixel = 128;
  int maxWidthPixel = 2048;
  int maxHeightPixel = 2048;

 private:
  using SizingHook = decltype(Engine::Window::sizing);

  bool FollowsScreenRatio() const { return aspectRatioWidth < 0 || aspectRatioHeight < 0; }
  int WidthFor(int height) const;
  int HeightFor(int width) const;
  void OnSizing(Engine::Window::Edge edge, Engine::Window::Frame& frame);
  void FitFullScreen();
  void Choose(Engine::Vector2Int size, bool fullScreen);
  void RestoreHook();
  bool ApplicationWantsToQuit();
  Engine::Task DelayedQuit();

  float aspect = 0;
  // The last windowed size that the component chose.
  std::optional<Engine::Vector2Int> mChosenSize;
  // Recorded while windowed.
  Engine::Vector2Int mDesktopSize;
  bool wasFullscreenLastFrame = false;
  bool quitStarted = false;
  SizingHook mReplacedHook;
};

}  // namespace XFrameWork
