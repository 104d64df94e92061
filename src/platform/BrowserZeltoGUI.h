#pragma once

#include "engine/events/Handlers.h"
#include "engine/ui/RawImage.h"
#include "platform/BrowserCore.h"

namespace XFrameWork {

// Would show a web page on a raw image, and pass the pointer on to it. With the empty core it stays blank.
class BrowserZeltoGUI : public Engine::Component,
                        public Engine::PointerDownHandler,
                        public Engine::PointerUpHandler,
                        public Engine::PointerEnterHandler,
                        public Engine::PointerExitHandler {
 public:
  using InitCompleteDelegate = Engine::Callback<void()>;
  using BrowserPageLoadedDelegate = Engine::Callback<void(const std::string& url)>;

  void LoadUrl(const std::string& /*url*/) {}
  // The mouse in page pixels from the pivot, with y down; (-1, -1) without a camera.
  Engine::Vector2 ScreenToTexturePostion() const;
  // None without an event system.
  static std::optional<Engine::Input> inputSystem();

  void OnBrowserReady() { OnInitComplete(); }
  void OnPageLoaded(const std::string& url);

  void OnPointerDown(Engine::PointerEvent&) override {}
  void OnPointerUp(Engine::PointerEvent&) override {}
  void OnPointerEnter(Engine::PointerEvent& event) override;
  void OnPointerExit(Engine::PointerEvent& event) override;

  void OnCreate() override;
  void OnStart() override;

  static void Describe(Engine::Class<BrowserZeltoGUI, Engine::Component>& c);

  InitCompleteDelegate OnInitComplete;
  BrowserPageLoadedDelegate OnBrowserPageLoaded;
  int Width = 512;
  int Height = 512;
  std::string InitUrl = "about:blank";
  bool EnableWebRTC = false;
  bool EnableGPU = false;
  bool InputEnable = true;
  int FrameRate = 30;
  Engine::Color BackgroundColor = Engine::kClear;
  Engine::Handle<Engine::RawImage> BrowserImage;
  Engine::Handle<Engine::Camera> EventCamera;

 private:
  Engine::Task TrackPointer();
  void ForwardMouse(const Engine::Input& input);

  BrowserCore _browser;
  Engine::Task mTracking;
  // The pointer is over the view.
  bool _focus = false;
  // The last position that the core was told, in page pixels.
  int _posX = 0;
  int _posY = 0;
};

}  // namespace XFrameWork
