#pragma once

#include "engine/events/Handlers.h"
#include "engine/gfx/Camera.h"
#include "ui/text/XUIText.h"

namespace XFrameWork {

// Reports a click on a text that hit none of its links. It tests the mouse's position, not the event's.
class XUITextClick : public Engine::Component, public Engine::PointerClickHandler {
 public:
  // Takes the text and the rectangle of its own object, unless it has a text.
  void Init();
  void SetCamera(const Engine::Handle<Engine::Camera>& camera) { _camera = camera; }
  void SetCallBack(Engine::Callback<void()> callback) { _callBack = std::move(callback); }

  void OnCreate() override { Init(); }
  void OnPointerClick(Engine::PointerEvent& eventData) override;

  static void Describe(Engine::Class<XUITextClick, Engine::Component>& c);

 private:
  Engine::Callback<void()> _callBack;
  Engine::Handle<XUIText> _text;
  Engine::Handle<Engine::Camera> _camera;
  // The area that counts as the text.
  Engine::Handle<Engine::RectTransform> _textRectTran;
};

}  // namespace XFrameWork
