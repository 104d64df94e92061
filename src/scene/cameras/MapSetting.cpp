/*
 * Shifts the camera's x by the finger's speed, within limits that OnStart derives from the sizes
 * of view and map. A map no wider than the view leaves isMove false, and updates then do nothing.
 */
#include "scene/cameras/MapSetting.h"

#include "engine/scene/Time.h"
#include "engine/script/Class.h"

namespace XFrameWork {

using namespace Engine;

namespace {

constexpr float kOvershootLimit = 2;
constexpr float kDeceleration = 5;

}  // namespace

void MapSetting::OnStart() {
  FindCamera();
  center = static_cast<float>(eyeCamera->PixelWidth()) / static_cast<float>(eyeCamera->PixelHeight()) *
           eyeCamera->orthographicSize;
  // Half the width at 100 pixels a unit: 3840 pixels give 19.2.
  width_c = width / 200;
  isMove = center < width_c;
  if (!springback) distance = 0;
}

void MapSetting::OnUpdate() {
  if (!isMove || !eyeCamera) return;
  SampleTouch();
  if (!springback && !IsSliding()) return;
  Vector3 position = eyeCamera->GetTransform()->Position();
  if (springback) position.x = SpringBack(position.x);
  if (IsSliding()) {
    position.x = Slide(position.x);
    SlowDown(kDeceleration);
  }
  eyeCamera->GetTransform()->SetPosition(position);
}

float MapSetting::SpringBack(float x) {
  const float rest = Clamp(x, -Reach(), Reach());
  if (x == rest) {
    time = 1;
    return x;
  }
  // The pull grows with each frame beyond the limit: a distance of 2 gives 2, 4, then 6 units a
  // second.
  return MoveTowards(x, rest, Time::Delta() * distance * static_cast<float>(time++));
}

float MapSetting::Slide(float x) const {
  const float reach = Reach();
  // The camera moves against the finger, so a positive speed lowers x and is checked against the
  // lower limit.
  if (speed.x > 0 ? x > -reach : x < reach) x -= speed.x;
  if (!springback) return Clamp(x, -reach, reach);
  x = Clamp(x, -reach - kOvershootLimit, reach + kOvershootLimit);
  return std::abs(x) > reach ? x - Sign(x) * distance * Time::Delta() : x;
}

void MapSetting::Describe(Class<MapSetting, FingerPan>& c) {
  c.Field<&MapSetting::springback>("springback", Stored);
  c.Field<&MapSetting::distance>("distance", Stored);
  c.Field<&MapSetting::width>("width", Stored);
  c.Field<&MapSetting::height>("height", Stored);
}
ENGINE_CLASS(MapSetting);

}  // namespace XFrameWork
