/*
 * Works out the orthographic size of the camera from the design and screen aspect ratios, once at
 * creation and once more at start.
 */
#include "scene/cameras/X2DCameraAdapter.h"

#include "engine/gfx/Camera.h"
#include "engine/host/Screen.h"
#include "engine/script/Class.h"

namespace XFrameWork {

using namespace Engine;

void X2DCameraAdapter::Adapt() {
  const Handle<Camera> camera = GetComponent<Camera>();
  if (!camera) throw NullError("X2DCameraAdapter needs a camera on its object");
  lastWidth = Screen::Width();
  lastHeight = Screen::Height();
  const float screenAspect = static_cast<float>(lastWidth) / static_cast<float>(lastHeight);
  const float designAspect = static_cast<float>(designWidth) / static_cast<float>(designHeight);
  const float size = static_cast<float>(designHeight) / pixelPreUnit * 0.5f;
  // The orthographic size is half the visible height, so 1920 / 100 * 0.5 gives 9.6. On a 1080 by
  // 2400 screen the aspect is 0.45 against 0.5625, and the size grows to 12, which keeps the full
  // 10.8 units of width in view.
  camera->orthographicSize = screenAspect < designAspect ? size * designAspect / screenAspect : size;
}

void X2DCameraAdapter::Describe(Class<X2DCameraAdapter, Component>& c) {
  c.Field<&X2DCameraAdapter::designWidth>("designWidth", Stored);
  c.Field<&X2DCameraAdapter::designHeight>("designHeight", Stored);
  c.Field<&X2DCameraAdapter::pixelPreUnit>("pixelPreUnit", Stored);
  c.Field<&X2DCameraAdapter::lastWidth>("lastWidth", Stored);
  c.Field<&X2DCameraAdapter::lastHeight>("lastHeight", Stored);
  c.Field<&X2DCameraAdapter::cameraOffsetY>("cameraOffsetY", Stored);
}
ENGINE_CLASS(X2DCameraAdapter);

}  // namespace XFrameWork
