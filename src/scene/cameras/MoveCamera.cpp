/*
 * Slides the component's own object against the finger's drag, as far as the background reaches
 * beyond the view. OnStart settles the camera and both widths that OnUpdate limits the movement
 * with.
 */
#include "scene/cameras/MoveCamera.h"

#include "engine/gfx/SpriteRenderer.h"
#include "engine/host/Screen.h"
#include "engine/script/Class.h"

namespace XFrameWork {

using namespace Engine;

void MoveCamera::OnStart() {
  FindCamera();
  // An assigned obj is not measured, so center has to be set along with it.
  if (!obj) FindBackground();
  const Handle<Camera> main = Camera::Main();
  const Vector2 screen(Screen::Size());
  width = (main ? main : eyeCamera)->orthographicSize * screen.x / screen.y;
}

void MoveCamera::FindBackground() {
  obj = SceneObject::Find("bg");
  if (!obj) return;
  if (const Handle<SpriteRenderer> render = obj->GetComponent<SpriteRenderer>())
    center = render->WorldBounds().Size().x;
}

void MoveCamera::OnUpdate() {
  if (!eyeCamera) return;
  SampleTouch();
  if (!IsSliding()) return;
  Vector3 position = GetTransform()->Position();
  position.x -= speed.x;
  const float reach = center / 2 - width;
  // A step past the limit is dropped whole, not shortened; steps back are still taken. A center of
  // 30 and a width of 5 give a reach of 10.
  if (speed.x > 0 ? position.x > -reach : position.x < reach) GetTransform()->SetPosition(position);
  SlowDown(deceleration.x);
}

void MoveCamera::Describe(Class<MoveCamera, FingerPan>& c) {
  c.Field<&MoveCamera::deceleration>("deceleration", Stored);
  c.Field<&MoveCamera::obj>("obj", Stored);
  c.Field<&MoveCamera::center>("center", Stored);
}
ENGINE_CLASS(MoveCamera);

}  // namespace XFrameWork
