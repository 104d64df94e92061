/*
 * Scrolls the main camera along one axis, counting in pixels in cameraPos and converting to world
 * units on each write. OnStart must find the camera first and puts it at the origin; OnUpdate then
 * advances while isAutoMove is set. The two kinds registered at the end add no behaviour and
 * differ only by type.
 */
#include "scene/cameras/ScrollingCamera.h"

#include "engine/host/Screen.h"
#include "engine/scene/Time.h"
#include "engine/script/Class.h"

namespace XFrameWork {

using namespace Engine;

void ScrollingCamera::OnStart() {
  camera = Camera::Main();
  if (!camera) throw NullError("a scrolling camera needs a main camera");
  cameraTrans = camera->GetTransform();
  cameraPos = {};
  cameraTrans->SetPosition({});
  resolution = camera->ScreenToWorldPoint(Vector3(Screen::Size(), 0)) - camera->ScreenToWorldPoint({});
}

void ScrollingCamera::OnUpdate() {
  if (!isAutoMove || !camera) return;
  const int axis = moveType == MOVE_TYPE_VERTICAL ? 1 : 0;
  const float length = Vector2(mapWidth, mapHeight)[axis];
  float& scrolled = cameraPos[axis];
  scrolled += Time::Delta() * static_cast<float>(moveSpeed);
  if (scrolled > length) {
    // Subtracting the length instead of resetting to 0 keeps the overrun and so an even pace: with
    // a length of 3840, 3850 becomes 10.
    scrolled -= length;
    ++resetTime;
  }
  // Read back so that the other coordinates stay as they are.
  Vector3 position = cameraTrans->Position();
  position[axis] = scrolled * pixelPerUnit;
  cameraTrans->SetPosition(position);
}

void ScrollingCamera::Describe(Class<ScrollingCamera, Component>& c) {
  c.Field<&ScrollingCamera::moveSpeed>("moveSpeed", Stored);
  c.Field<&ScrollingCamera::mapWidth>("mapWidth", Stored);
  c.Field<&ScrollingCamera::mapHeight>("mapHeight", Stored);
  c.Field<&ScrollingCamera::designWidth>("designWidth", Stored);
  c.Field<&ScrollingCamera::designHeight>("designHeight", Stored);
  c.Field<&ScrollingCamera::isAutoMove>("isAutoMove", Stored);
  c.Field<&ScrollingCamera::pixelPerUnit>("pixelPerUnit", Stored);
  c.Field<&ScrollingCamera::resetTime>("resetTime", Stored);
  c.Field<&ScrollingCamera::moveType>("moveType", Stored);
}
ENGINE_CLASS(ScrollingCamera);
ENGINE_CLASS(MapUnlimitedCamera);
ENGINE_CLASS(MapDynamicCamera);

}  // namespace XFrameWork
