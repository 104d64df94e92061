/*
 * Keeps the list of enabled cameras and does the arithmetic that ties world space, viewport and
 * pixels together. Most of it rests on two helpers: PixelRect turns the viewport into whole pixels
 * of the target, and HalfExtents gives the size of the view at a depth, with its aspect taken from
 * that rectangle. Projection and the point conversions share HalfExtents, so they agree on where a
 * point lands. Render hands the camera to RenderContext and bars a second entry while that call
 * lasts.
 */
#include "engine/gfx/Camera.h"

#include "engine/base/ScopeExit.h"
#include "engine/gfx/RenderContext.h"
#include "engine/host/Screen.h"
#include "engine/script/Class.h"

namespace Engine {
namespace {

// In the order in which they were enabled.
std::vector<Camera*> gEnabled;

}  // namespace

// Maps the box to -1..1 on each axis, near to -1 and far to 1. With near 0 and far 10 the z scale
// is 0.2 and the offset -1, so z = 5 lands on 0. Opposite sides must differ, or the division is by
// zero.
Matrix4 Orthographic(float left, float right, float bottom, float top, float near, float far) {
  const Vector3 min(left, bottom, near), max(right, top, far);
  return TRS(-(max + min) / (max - min), Quaternion(), 2.f / (max - min));
}

void Camera::OnEnable() { gEnabled.push_back(this); }
// The list holds bare pointers, so a camera has to leave it before it is destroyed.
void Camera::OnDisable() { std::erase(gEnabled, this); }

Handle<Camera> Camera::Main() {
  const auto found =
      std::ranges::find_if(gEnabled, [](Camera* c) { return c->Owner()->Tag() == "MainCamera"; });
  return found == gEnabled.end() ? nullptr : *found;
}

std::vector<Handle<Camera>> Camera::All() {
  std::vector<Handle<Camera>> cameras;
  GetAll(cameras);
  return cameras;
}

void Camera::GetAll(std::vector<Handle<Camera>>& cameras) {
  cameras.clear();
  for (Camera* camera : gEnabled) {
    // Going in before the first camera of greater depth keeps equal depths in the order in which
    // they were enabled: A, B and C with depths 1, 0 and 1 come out as B, A, C.
    const auto isAbove = [&](const Handle<Camera>& other) { return other->depth > camera->depth; };
    cameras.insert(std::ranges::find_if(cameras, isAbove), camera);
  }
}

void Camera::CopyFrom(const Camera& other) {
  // The cast limits the copy to the settings; the drawing flag and the subscribers of `rendered`
  // stay this camera's own.
  static_cast<CameraSettings&>(*this) = other;
  GetTransform()->SetPosition(other.GetTransform()->Position());
  GetTransform()->SetRotation(other.GetTransform()->Rotation());
}

void Camera::Render() {
  // Checked before the flag is touched, so that a refused call leaves the outer drawing's flag as
  // it was.
  if (mRendering) throw InvalidOperationError(ToString() + " is already drawing");
  const ScopedValue rendering(mRendering, true);
  RenderContext::Render(*this);
}

Rect Camera::PixelRect() const {
  const Vector2 size = targetTexture ? targetTexture->Size() : Vector2(Screen::Size());
  // Rounds the corners and not the size, so that viewports with a common edge neither overlap nor
  // leave a gap. On a target 101 wide, 0 to 0.5 gives 0 to 51 and 0.5 to 1 gives 51 to 101, while
  // two rounded widths of 50.5 would add up to 102.
  const auto toPixels = [&](Vector2 share) { return glm::round(glm::clamp(share, 0.f, 1.f) * size); };
  return Rect::FromMinMax(toPixels(viewport.Min()), toPixels(viewport.Max()));
}

float Camera::Aspect() const {
  // An empty viewport counts as one pixel each way, which keeps the division finite.
  const Vector2 size = glm::max(PixelRect().Size(), 1.f);
  return size.x / size.y;
}

Matrix4 Camera::CameraToWorld() const {
  const Handle<Transform> transform = GetTransform();
  return TRS(transform->Position(), transform->Rotation(), Vector3(1));
}

Matrix4 Camera::WorldToCamera() const {
  const Handle<Transform> transform = GetTransform();
  // The inverse of CameraToWorld without a general matrix inverse: for a unit rotation the
  // conjugate undoes the turn, and the negated position has to be turned by it as well.
  const Quaternion back = glm::conjugate(transform->Rotation());
  return TRS(back * -transform->Position(), back, Vector3(1));
}

Vector2 Camera::HalfExtents(float distance) const {
  // In perspective the height grows with the distance: 60 degrees at distance 10 give 10 * tan(30
  // degrees), about 5.77. Behind the eye it is negative.
  const float height = orthographic ? orthographicSize : distance * std::tan(fieldOfView * kDegToRad / 2);
  return {height * Aspect(), height};
}

Matrix4 Camera::Projection() const {
  const Vector2 half = HalfExtents(1);
  if (orthographic) return Orthographic(-half.x, half.x, -half.y, half.y, nearClip, farClip);
  Matrix4 projection(0);
  projection[0][0] = 1 / half.x;
  projection[1][1] = 1 / half.y;
  projection[2][2] = (farClip + nearClip) / (farClip - nearClip);
  // Puts z into w, so that the division by w shrinks what is far away. With the two depth terms, z
  // = nearClip comes out as -1 and z = farClip as 1.
  projection[2][3] = 1;
  projection[3][2] = -2 * farClip * nearClip / (farClip - nearClip);
  return projection;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  const Handle<Transform> transform = GetTransform();
  const Vector3 local = glm::conjugate(transform->Rotation()) * (world - transform->Position());
  const Vector2 half = HalfExtents(local.z);
  // A point in the plane of a perspective camera's eye has no place in the picture.
  if (half.y == 0) return {0, 0, local.z};
  // From -half..half to 0..1: with a half width of 5, a local x of 2.5 gives 0.75.
  return {Vector2(local) / half * 0.5f + 0.5f, local.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 point) const {
  // Undoes WorldToViewportPoint. The extents are taken at point.z, so in perspective every point
  // with z = 0 falls on the eye itself.
  return MultiplyPoint(CameraToWorld(), {(Vector2(point) * 2.f - 1.f) * HalfExtents(point.z), point.z});
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  const Vector3 point = WorldToViewportPoint(world);
  const Rect pixels = PixelRect();
  return {pixels.Min() + Vector2(point) * pixels.Size(), point.z};
}

Vector2 Camera::ScreenToViewport(Vector2 screen) const {
  const Rect pixels = PixelRect();
  return (screen - pixels.Min()) / glm::max(pixels.Size(), 1.f);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  return ViewportToWorldPoint({ScreenToViewport(screen), screen.z});
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
  const Vector2 point = ScreenToViewport(screen);
  // Orthographic rays are parallel, so only their start depends on the pixel. In perspective the
  // direction runs from the eye through the point at distance 1.
  const Vector3 local = orthographic ? kForward : Vector3((point * 2.f - 1.f) * HalfExtents(1), 1);
  return {ViewportToWorldPoint({point, nearClip}), GetTransform()->Rotation() * glm::normalize(local)};
}

void Camera::Describe(Class<Camera, Component>& c) {
  c.Publish("Engine.Camera");
  c.Field<&Camera::orthographic>("orthographic");
  c.Field<&Camera::orthographicSize>("orthographicSize");
  c.Field<&Camera::fieldOfView>("fieldOfView");
  c.Field<&Camera::nearClip>("nearClip");
  c.Field<&Camera::farClip>("farClip");
  c.Field<&Camera::viewport>("viewport");
  c.Field<&Camera::clearMode>("clearMode");
  c.Field<&Camera::backgroundColor>("backgroundColor");
  c.Field<&Camera::cullingMask>("cullingMask");
  c.Field<&Camera::depth>("depth");
  c.Field<&Camera::targetTexture>("targetTexture");
  c.Field<&Camera::renderType>("renderType");
  c.Field<&Camera::postProcessing>("postProcessing");
  c.Field<&Camera::transparencySortMode>("transparencySortMode");
  c.Field<&Camera::transparencySortAxis>("transparencySortAxis");
  c.Field<&Camera::allowHDR>("allowHDR");
  c.Field<&Camera::allowMSAA>("allowMSAA");

  c.Property<&Main>("main");
  c.Property<&Camera::PixelRect>("pixelRect");
  c.Property<&Camera::PixelWidth>("pixelWidth");
  c.Property<&Camera::PixelHeight>("pixelHeight");
  c.Property<&Camera::Aspect>("aspect");
  c.Method<&Camera::CopyFrom>("CopyFrom");
  c.Method<&Camera::Render>("Render");
  c.Method<&Camera::WorldToScreenPoint>("WorldToScreenPoint");
  c.Method<&Camera::ScreenToWorldPoint>("ScreenToWorldPoint");
  c.Method<&Camera::WorldToViewportPoint>("WorldToViewportPoint");
  c.Method<&Camera::ViewportToWorldPoint>("ViewportToWorldPoint");
  c.Method<&Camera::ScreenPointToRay>("ScreenPointToRay");
}
ENGINE_CLASS(Camera);
ENGINE_ENUM(Camera::ClearMode, "Engine.Camera.ClearMode", SolidColor, DepthOnly, Nothing);
ENGINE_ENUM(Camera::RenderType, "Engine.Camera.RenderType", Base, Overlay);
ENGINE_ENUM(Camera::SortMode, "Engine.Camera.SortMode", Default, Perspective, Orthographic, CustomAxis);

}  // namespace Engine
