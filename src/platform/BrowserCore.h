#pragma once

#include "engine/base/Callback.h"
#include "engine/events/EventData.h"
#include "engine/gfx/Texture.h"

namespace XFrameWork {

// The place of a page renderer. This client ships without one: the core never becomes ready, and reports
// nothing.
class BrowserCore {
 public:
  bool IsCoreReady() const { return false; }
  Engine::Handle<Engine::Texture> GetTexture() const { return nullptr; }
  void InitBrowser(int /*width*/, int /*height*/, const std::string& /*initUrl*/, bool /*enableRTC*/,
                   bool /*enableGPU*/, int /*frameRate*/, uint32_t /*backgroundColor*/) {}
  void StartInnerStartWeb(Engine::Component& /*host*/) {}
  void LoadUrl(const std::string& /*url*/) {}
  void OnMouseUp(Engine::PointerEvent& /*event*/, Engine::Vector2 /*localPosition*/) {}
  void OnMouseDown(Engine::PointerEvent& /*event*/, Engine::Vector2 /*localPosition*/) {}
  // `button` has a bit for each MouseButton that is held.
  void OnMouseWheel(int /*x*/, int /*y*/, int /*delta*/, int /*button*/) {}
  void OnMouseMove(int /*x*/, int /*y*/, int /*button*/) {}
  void OnMouseLeave() {}
  void OnUpdateTexture() {}
  void OnProcessKeyEvents() {}
  void OnHandleMesage() {}
  void Destory() {}
  static void DestroyAsset(const Engine::Handle<Engine::Object>& object) { Engine::Destroy(object); }

  // (message, title, type)
  Engine::Callback<void(const std::string&, const std::string&, int)> OnJSDialog;
  Engine::Callback<void(const std::string&)> OnJSQuery;
  Engine::Callback<void(const std::string&)> OnPageLoaded;
  Engine::Callback<void()> OnBrowserReady;
};

}  // namespace XFrameWork
