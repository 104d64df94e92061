/*
 * When the first touch begins, this graphic runs a raycast of its own and passes a click to the
 * listener on its object if that object is the top hit. The flag isRaycastTesting is up only
 * during that raycast; at other times Raycast notes the hit but reports none.
 */
#include "ui/controls/XUIClickPassThrough.h"

#include "engine/events/EventSystem.h"
#include "engine/script/Class.h"
#include "ui/controls/XUIClickListener.h"

namespace XFrameWork {

using namespace Engine;

bool XUIClickPassThrough::Raycast(Vector2 screenPoint, const Handle<Camera>& camera) const {
  isRaycasted = Graphic::Raycast(screenPoint, camera);
  return isRaycasted && isRaycastTesting;
}

void XUIClickPassThrough::OnUpdate() {
  isRaycasted = false;
  if (Input::TouchCount() == 0) return;
  const Touch touch = Input::GetTouch(0);
  if (touch.phase == TouchPhase::Began) TestTouch(touch.position);
}

void XUIClickPassThrough::TestTouch(Vector2 position) {
  const Handle<EventSystem> events = EventSystem::Current();
  if (!events) return;
  touchPosition = Vector3(position, 0);
  const auto eventData = std::make_shared<PointerEvent>(position);
  isRaycastTesting = true;
  const std::vector<RaycastResult> results = events->RaycastAll(*eventData);
  // Lowered before the listener is called, so a raycast made by its handler passes through again.
  isRaycastTesting = false;
  const auto top =
      std::ranges::find_if(results, [](const RaycastResult& result) { return bool(result.object); });
  // Something else on top means the touch belongs to that object, so nothing is sent.
  if (top == results.end() || top->object != GetSceneObject()) return;
  if (const Handle<XUIClickListener> listener = GetComponent<XUIClickListener>())
    listener->OnPointerClick(*eventData);
}

void XUIClickPassThrough::Describe(Class<XUIClickPassThrough, Graphic>& c) {
  c.Field<&XUIClickPassThrough::isRaycasted>("isRaycasted", Stored);
  c.Field<&XUIClickPassThrough::isRaycastTesting>("isRaycastTesting", Stored);
  c.Field<&XUIClickPassThrough::touchPosition>("touchPosition", Stored);
}
ENGINE_CLASS(XUIClickPassThrough);

}  // namespace XFrameWork
