/*
 * Carries the mouse from a view in the scene to a page renderer, and the renderer's events to the
 * owner's callbacks. A pointer that enters starts a task, which reads the mouse once a frame,
 * turns it into page pixels and forwards wheel and movement until the pointer leaves or the core
 * is not ready. With a core that is never ready, that task ends on its first test.
 */
#include "platform/BrowserZeltoGUI.h"

#include "core/log/XLog.h"
#include "engine/events/EventSystem.h"
#include "engine/gfx/Camera.h"
#include "engine/script/Class.h"
#include "engine/ui/ScreenPoints.h"
#include "engine/ui/UIRaycaster.h"

namespace XFrameWork {

using namespace Engine;

void BrowserZeltoGUI::OnCreate() {
  _browser.OnPageLoaded = Bind<&BrowserZeltoGUI::OnPageLoaded>(this);
  _browser.OnBrowserReady = Bind<&BrowserZeltoGUI::OnBrowserReady>(this);
}

void BrowserZeltoGUI::OnStart() {
  const Handle<UIRaycaster> raycaster = GetComponentInParent<UIRaycaster>();
  // A camera that was set beforehand is kept.
  if (!EventCamera && raycaster) EventCamera = raycaster->GetEventCamera();
  if (BrowserImage) BrowserImage->SetTexture(nullptr);
}

void BrowserZeltoGUI::OnPageLoaded(const std::string& url) {
  XLog::Log("zeltogui broswer on page Loaded = ", url);
  OnBrowserPageLoaded(url);
}

std::optional<Input> BrowserZeltoGUI::inputSystem() {
  return EventSystem::Current() ? std::optional(Input()) : std::nullopt;
}

Vector2 BrowserZeltoGUI::ScreenToTexturePostion() const {
  if (!EventCamera) return {-1, -1};
  const RectTransform& view = Require(GetComponent<RectTransform>(), "the view's rectangle");
  // A mouse that cannot be placed on the view counts as being at its pivot.
  const Vector2 local = ScreenPoints::ToLocal(view, Input::MousePosition(), EventCamera).value_or(Vector2());
  // Scales the view's units to page pixels: with a 512 by 512 page on a 256 by 128 view, (64, -32)
  // becomes (128, 128).
  return Vector2(local.x, -local.y) * Vector2(Width, Height) / view.GetRect().Size();
}

void BrowserZeltoGUI::OnPointerEnter(PointerEvent&) {
  _focus = true;
  // Without this, a second enter with no exit between would leave two loops running.
  mTracking.Stop();
  mTracking = StartTask(TrackPointer());
}

void BrowserZeltoGUI::OnPointerExit(PointerEvent&) {
  _focus = false;
  mTracking.Stop();
}

Task BrowserZeltoGUI::TrackPointer() {
  // Once this fails the task is over, and only a new enter starts another.
  while (_browser.IsCoreReady()) {
    if (const std::optional<Input> input = inputSystem()) ForwardMouse(*input);
    co_await NextFrame();
  }
}

void BrowserZeltoGUI::ForwardMouse(const Input& input) {
  const Vector2 exact = ScreenToTexturePostion();
  const Vector2Int position(ToInt(exact.x), ToInt(exact.y));
  int buttons = 0;
  for (const MouseButton button : {MouseButton::Left, MouseButton::Right, MouseButton::Middle})
    buttons |= input.IsButtonHeld(button) << static_cast<int>(button);
  // Comes before the test for movement, because the wheel can turn while the mouse rests. A scroll
  // of 1 on a page 512 high gives 51.
  if (const int step = ToInt(input.ScrollDelta().y * static_cast<float>(Height) * 0.1f))
    _browser.OnMouseWheel(position.x, position.y, step, buttons);
  // A change of buttons alone is not sent.
  if (position.x == _posX && position.y == _posY) return;
  _posX = position.x;
  _posY = position.y;
  _browser.OnMouseMove(_posX, _posY, buttons);
}

void BrowserZeltoGUI::Describe(Class<BrowserZeltoGUI, Component>& c) {
  c.Publish("XFrameWork.BrowserZeltoGUI");
  c.Field<&BrowserZeltoGUI::OnInitComplete>("OnInitComplete", Scripted);
  c.Field<&BrowserZeltoGUI::OnBrowserPageLoaded>("OnBrowserPageLoaded", Scripted);
  c.Field<&BrowserZeltoGUI::Width>("Width");
  c.Field<&BrowserZeltoGUI::Height>("Height");
  c.Field<&BrowserZeltoGUI::InitUrl>("InitUrl");
  c.Field<&BrowserZeltoGUI::EnableWebRTC>("EnableWebRTC");
  c.Field<&BrowserZeltoGUI::EnableGPU>("EnableGPU");
  c.Field<&BrowserZeltoGUI::InputEnable>("InputEnable");
  c.Field<&BrowserZeltoGUI::FrameRate>("FrameRate");
  c.Field<&BrowserZeltoGUI::BackgroundColor>("BackgroundColor");
  c.Field<&BrowserZeltoGUI::BrowserImage>("BrowserImage");
  c.Field<&BrowserZeltoGUI::EventCamera>("EventCamera");
  c.Method<&BrowserZeltoGUI::LoadUrl>("LoadUrl");
  c.Method<&BrowserZeltoGUI::OnPointerDown>("OnPointerDown");
  c.Method<&BrowserZeltoGUI::OnPointerUp>("OnPointerUp");
  c.Method<&BrowserZeltoGUI::OnPointerEnter>("OnPointerEnter");
  c.Method<&BrowserZeltoGUI::OnPointerExit>("OnPointerExit");
}
ENGINE_CLASS(BrowserZeltoGUI);

}  // namespace XFrameWork
