#pragma once

#include "engine/events/Handlers.h"
#include "engine/gfx/Camera.h"
#include "ui/text/XUIText.h"

namespace XFrameWork {

// Reports a click on a link of a text, with the link's id. It tests the mouse's position, not the event's.
class XUIHyper : public Engine::Component, public Engine::PointerClickHandler {
 public:
  // Takes the text of its own object, unless it has one.
  void Init();
  void SetCamera(const Engine::Handle<Engine::Camera>& camera) { _camera = camera; }
  void SetHyperCb(Engine::Callback<void(const std::string& link)> callback) {
    _callBack = std::move(callback);
  }

  void OnCreate() override { Init(); }
  void OnPointerClick(Engine::PointerEvent& eventData) override;

  static void Describe(Engine::Class<XUIHyper, Engine::Component>& c);

 private:
  Engine::Handle<XUIText> _text;
  Engine::Callback<void(const std::string&)> _callBack;
  Engine::Handle<Engine::Camera> _camera;
};

}  // namespace XFrameWork
