/*
 * Lets scripts read and write a transform's position, rotation and scale as separate numbers, in
 * world or local space. Getters pass the engine's value through Numbers, and setters take the
 * components in the same order, so what was read can be passed back. The combined setters and both
 * resets are built from the single ones. World scale is the one value worked out here, from what
 * the parents contribute.
 */
#include "core/objects/ZeltoExtensions.h"
#include "engine/script/Class.h"

using namespace Engine;

namespace {

using Three = ZeltoExtensions::Three;
using Four = ZeltoExtensions::Four;

Three Numbers(Vector3 v) { return {v.x, v.y, v.z}; }
// w comes last, as in the arguments of the quaternion setters.
Four Numbers(Quaternion q) { return {q.x, q.y, q.z, q.w}; }

}  // namespace

// The rotation (0, 0, 0, 1) is no rotation. Under a parent scaled by 2, resetting the scale as
// well leaves a local scale of 0.5, so that the world scale is 1. With `isSetScale` false the
// scale is not written.
void ZeltoExtensions::ResetWorld(Transform& transform, bool isSetScale) {
  SetWorldPositionAndQuaternion(transform, 0, 0, 0, 0, 0, 0, 1);
  if (isSetScale) SetWorldScale(transform, 1, 1, 1);
}

// Puts the transform at its parent's origin and along its axes. The local scale becomes 1 if asked
// for, so a parent's scale of 2 still shows in full.
void ZeltoExtensions::ResetLocal(Transform& transform, bool isSetScale) {
  SetLocalPositionAndQuaternion(transform, 0, 0, 0, 0, 0, 0, 1);
  if (isSetScale) SetLocalScale(transform, 1, 1, 1);
}

Three ZeltoExtensions::GetWorldPosition(const Transform& transform) { return Numbers(transform.Position()); }
Four ZeltoExtensions::GetWorldQuaternion(const Transform& transform) { return Numbers(transform.Rotation()); }
Three ZeltoExtensions::GetWorldEulerAngles(const Transform& transform) {
  return Numbers(transform.EulerAngles());
}
// Includes the scale of the parents, unlike GetLocalScale.
Three ZeltoExtensions::GetWorldScale(const Transform& transform) { return Numbers(transform.LossyScale()); }
Three ZeltoExtensions::GetLocalPosition(const Transform& transform) {
  return Numbers(transform.LocalPosition());
}
Four ZeltoExtensions::GetLocalQuaternion(const Transform& transform) {
  return Numbers(transform.LocalRotation());
}
Three ZeltoExtensions::GetLocalEulerAngles(const Transform& transform) {
  return Numbers(transform.LocalEulerAngles());
}
Three ZeltoExtensions::GetLocalScale(const Transform& transform) { return Numbers(transform.LocalScale()); }

void ZeltoExtensions::SetWorldPosition(Transform& transform, float x, float y, float z) {
  transform.SetPosition({x, y, z});
}

void ZeltoExtensions::SetWorldQuaternion(Transform& transform, float x, float y, float z, float w) {
  // The engine's quaternion is built with w first, while the arguments have it last. The identity
  // (0, 0, 0, 1) goes on as {1, 0, 0, 0}; passed in its own order it would become a half turn
  // about z.
  transform.SetRotation({w, x, y, z});
}

void ZeltoExtensions::SetWorldEulerAngles(Transform& transform, float x, float y, float z) {
  transform.SetEulerAngles({x, y, z});
}

void ZeltoExtensions::SetWorldScale(Transform& transform, float x, float y, float z) {
  // With its own scale at 1, the transform's world scale is just what its parents contribute. This
  // must come before the reading, or the old local scale would be counted in.
  transform.SetLocalScale(Vector3(1));
  const Vector3 inherited = transform.LossyScale();
  // A parent's scale of 0 cannot be undone by any local value, so that axis gets 0 instead of a
  // division by zero. With parents at 2, a wanted 3 gives 1.5.
  const auto local = [](float wanted, float unit) { return unit == 0 ? 0 : wanted / unit; };
  transform.SetLocalScale({local(x, inherited.x), local(y, inherited.y), local(z, inherited.z)});
}

void ZeltoExtensions::SetLocalPosition(Transform& transform, float x, float y, float z) {
  transform.SetLocalPosition({x, y, z});
}

void ZeltoExtensions::SetLocalQuaternion(Transform& transform, float x, float y, float z, float w) {
  // w goes first here too, as in SetWorldQuaternion.
  transform.SetLocalRotation({w, x, y, z});
}

void ZeltoExtensions::SetLocalEulerAngles(Transform& transform, float x, float y, float z) {
  transform.SetLocalEulerAngles({x, y, z});
}

void ZeltoExtensions::SetLocalScale(Transform& transform, float x, float y, float z) {
  transform.SetLocalScale({x, y, z});
}

void ZeltoExtensions::SetWorldPositionAndQuaternion(Transform& transform, float x, float y, float z, float qx,
                                                    float qy, float qz, float qw) {
  SetWorldPosition(transform, x, y, z);
  SetWorldQuaternion(transform, qx, qy, qz, qw);
}

void ZeltoExtensions::SetWorldPositionAndEulerAngles(Transform& transform, float x, float y, float z,
                                                     float ex, float ey, float ez) {
  SetWorldPosition(transform, x, y, z);
  SetWorldEulerAngles(transform, ex, ey, ez);
}

void ZeltoExtensions::SetLocalPositionAndQuaternion(Transform& transform, float x, float y, float z, float qx,
                                                    float qy, float qz, float qw) {
  SetLocalPosition(transform, x, y, z);
  SetLocalQuaternion(transform, qx, qy, qz, qw);
}

// Published under this same singular spelling, which scripts have to use.
void ZeltoExtensions::SetLocalPositionAndEulerAngle(Transform& transform, float x, float y, float z, float ex,
                                                    float ey, float ez) {
  SetLocalPosition(transform, x, y, z);
  SetLocalEulerAngles(transform, ex, ey, ez);
}

static void DescribeValues(Members<ZeltoExtensions>& c) {
  c.Extension<&ZeltoExtensions::ResetWorld>("ResetWorld");
  c.Extension<&ZeltoExtensions::ResetLocal>("ResetLocal");
  c.Extension<&ZeltoExtensions::GetWorldPosition>("GetWorldPosition");
  c.Extension<&ZeltoExtensions::GetWorldQuaternion>("GetWorldQuaternion");
  c.Extension<&ZeltoExtensions::GetWorldEulerAngles>("GetWorldEulerAngles");
  c.Extension<&ZeltoExtensions::GetWorldScale>("GetWorldScale");
  c.Extension<&ZeltoExtensions::GetLocalPosition>("GetLocalPosition");
  c.Extension<&ZeltoExtensions::GetLocalQuaternion>("GetLocalQuaternion");
  c.Extension<&ZeltoExtensions::GetLocalEulerAngles>("GetLocalEulerAngles");
  c.Extension<&ZeltoExtensions::GetLocalScale>("GetLocalScale");
  c.Extension<&ZeltoExtensions::SetWorldPosition>("SetWorldPosition");
  c.Extension<&ZeltoExtensions::SetWorldQuaternion>("SetWorldQuaternion");
  c.Extension<&ZeltoExtensions::SetWorldEulerAngles>("SetWorldEulerAngles");
  c.Extension<&ZeltoExtensions::SetWorldScale>("SetWorldScale");
  c.Extension<&ZeltoExtensions::SetLocalPosition>("SetLocalPosition");
  c.Extension<&ZeltoExtensions::SetLocalQuaternion>("SetLocalQuaternion");
  c.Extension<&ZeltoExtensions::SetLocalEulerAngles>("SetLocalEulerAngles");
  c.Extension<&ZeltoExtensions::SetLocalScale>("SetLocalScale");
  c.Extension<&ZeltoExtensions::SetWorldPositionAndQuaternion>("SetWorldPositionAndQuaternion");
  c.Extension<&ZeltoExtensions::SetWorldPositionAndEulerAngles>("SetWorldPositionAndEulerAngles");
  c.Extension<&ZeltoExtensions::SetLocalPositionAndQuaternion>("SetLocalPositionAndQuaternion");
  c.Extension<&ZeltoExtensions::SetLocalPositionAndEulerAngle>("SetLocalPositionAndEulerAngle");
}
ENGINE_EXTEND(ZeltoExtensions, DescribeValues);
