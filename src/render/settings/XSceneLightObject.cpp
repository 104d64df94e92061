/*
 * Registers one light with the light-mask feature under a key, places it by the x and z of its
 * object, and removes it on disabling or destruction. Every call to the manager uses that key, so
 * it has to exist before the first one and must not change while the light is registered.
 * OnLateUpdate repeats a missed registration once, then sends whatever the two update flags ask
 * for.
 */
#include "render/settings/XSceneLightObject.h"

#include "engine/script/Class.h"
#include "render/XRenderManager.h"
#include "render/features/XRenderScreenLightMaskFeature.h"

namespace XFrameWork {

using namespace Engine;

namespace {

using Feature = XRenderScreenLightMaskFeature;
const Handle<XRenderManager>& gManager = XRenderManager::gInstance;

constexpr float kRectRotation = 45;

}  // namespace

void XSceneLightObject::OnEnable() {
  EnsureKey();
  if (gManager) AddLight();
}

void XSceneLightObject::OnStart() {
  if (!gManager) return;
  SendPosition();
  SendRange(Feature::kKeepSmooth);
}

void XSceneLightObject::OnLateUpdate() {
  if (!gManager) return;
  // Covers a light that is missing after OnEnable, for instance because the manager came later.
  // The flag records the attempt and not its result, so there is at most one repeat until
  // RemoveLight clears it.
  if (!mAddSuccess && !gManager->ScreenLightMask_HasLight(Feature::kName, lightKey)) {
    mAddSuccess = true;
    AddLight();
  }
  if (updatePosition) SendPosition();
  if (updateRange) SendRange(smooth);
}

void XSceneLightObject::EnsureKey() {
  // A key that was set beforehand is kept. Otherwise an object named Lamp with the id 42 gets
  // "Lamp-42", so objects with equal names stay apart.
  if (lightKey.empty()) lightKey = Concat(Name(), '-', GetInstanceID());
}

void XSceneLightObject::AddLight() {
  const Vector3 at = GetTransform()->Position();
  if (type == LightType::Circle) {
    // The same two fields are the near and far range of a circle, or the x and z lengths of a
    // rectangle.
    gManager->ScreenLightMask_AddLight(Feature::kName, lightKey, at.x, at.z, nearRangeOrXLen, farRangeOrZLen);
  } else if (type == LightType::Rect) {
    gManager->ScreenLightMask_AddLight(Feature::kName, lightKey, at.x, at.z, nearRangeOrXLen, farRangeOrZLen,
                                       smooth, kRectRotation);
  }
}

void XSceneLightObject::RemoveLight() {
  if (!gManager) return;
  mAddSuccess = false;
  gManager->ScreenLightMask_RemoveLight(Feature::kName, lightKey);
}

void XSceneLightObject::SendPosition() {
  const Vector3 at = GetTransform()->Position();
  gManager->ScreenLightMask_SetLightPos(Feature::kName, lightKey, at.x, at.z);
}

void XSceneLightObject::SendRange(float smoothness) {
  gManager->ScreenLightMask_SetLightRange(Feature::kName, lightKey, nearRangeOrXLen, farRangeOrZLen,
                                          smoothness);
}

void XSceneLightObject::Describe(Class<XSceneLightObject, Component>& c) {
  c.Publish("XFrameWork.XSceneLightObject");
  c.Field<&XSceneLightObject::updatePosition>("updatePosition");
  c.Field<&XSceneLightObject::updateRange>("updateRange");
  c.Field<&XSceneLightObject::nearRangeOrXLen>("nearRangeOrXLen");
  c.Field<&XSceneLightObject::farRangeOrZLen>("farRangeOrZLen");
  c.Field<&XSceneLightObject::smooth>("smooth");
  c.Field<&XSceneLightObject::type>("type");
  c.Field<&XSceneLightObject::lightKey>("lightKey");
}
ENGINE_CLASS(XSceneLightObject);
ENGINE_ENUM(XSceneLightObject::LightType, "XFrameWork.XSceneLightObject.LightType", Circle, Rect);

}  // namespace XFrameWork
