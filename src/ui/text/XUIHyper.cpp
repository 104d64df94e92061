/*
 * Turns a click on the object into a call of the handler, passing the id that the text finds under
 * the mouse.
 */
#include "ui/text/XUIHyper.h"

#include "engine/host/Input.h"
#include "engine/script/Class.h"

namespace XFrameWork {

void XUIHyper::Init() {
  // A text that is already set is kept, so Init can run again without replacing it.
  if (!_text) _text = GetComponent<XUIText>();
}

void XUIHyper::OnPointerClick(Engine::PointerEvent&) {
  if (!_text) return;
  // A click beside the links yields no id and makes no call.
  if (const auto id = _text->LinkIdAt(Engine::Input::MousePosition(), _camera)) _callBack(*id);
}

void XUIHyper::Describe(Engine::Class<XUIHyper, Engine::Component>& c) {
  c.Publish("XFrameWork.XUIHyper");
  c.Field<&XUIHyper::_text>("_text", Engine::Stored);
  c.Field<&XUIHyper::_camera>("_camera", Engine::Stored);
  c.Method<&XUIHyper::OnCreate>("OnCreate");
  c.Method<&XUIHyper::OnPointerClick>("OnPointerClick");
  c.Method<&XUIHyper::Init>("Init");
  c.Method<&XUIHyper::SetCamera>("SetCamera");
  c.Method<&XUIHyper::SetHyperCb>("SetHyperCb");
}
ENGINE_CLASS(XUIHyper);

}  // namespace XFrameWork
