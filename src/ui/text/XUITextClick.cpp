/*
 * Runs a callback when the mouse is over a text but on none of its links. Init finds the text on
 * the component's own object, and OnPointerClick then tests the mouse position against links and
 * area with the same camera.
 */
#include "ui/text/XUITextClick.h"

#include "engine/host/Input.h"
#include "engine/script/Class.h"
#include "engine/ui/ScreenPoints.h"

namespace XFrameWork {

void XUITextClick::Init() {
  if (_text) return;
  _text = GetComponent<XUIText>();
  _textRectTran = GetComponent<Engine::RectTransform>();
}

void XUITextClick::OnPointerClick(Engine::PointerEvent&) {
  if (!_text) return;
  const Engine::Vector2 point = Engine::Input::MousePosition();
  // The rectangle can be missing when the text was set beforehand, since Init then returns before
  // looking for one.
  const Engine::RectTransform& area = _textRectTran ? *_textRectTran : _text->GetRectTransform();
  if (!_text->LinkIdAt(point, _camera) && Engine::ScreenPoints::IsInside(area, point, _camera)) _callBack();
}

void XUITextClick::Describe(Engine::Class<XUITextClick, Engine::Component>& c) {
  c.Publish("XFrameWork.XUITextClick");
  c.Field<&XUITextClick::_text>("_text", Engine::Stored);
  c.Field<&XUITextClick::_camera>("_camera", Engine::Stored);
  c.Field<&XUITextClick::_textRectTran>("_textRectTran", Engine::Stored);
  c.Method<&XUITextClick::OnCreate>("OnCreate");
  c.Method<&XUITextClick::Init>("Init");
  c.Method<&XUITextClick::SetCamera>("SetCamera");
  c.Method<&XUITextClick::SetCallBack>("SetCallBack");
}
ENGINE_CLASS(XUITextClick);

}  // namespace XFrameWork
