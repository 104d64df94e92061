/*
 * Holds the position, rotation and scale of an object relative to its parent, the tree of parents
 * and children, and the world values that follow from both. The world matrix is cached: a change
 * marks the transform and everything below it stale through Invalidate, and Recompute rebuilds it
 * from the parent's. World setters convert to local values and go through the local setters.
 * SetParent checks a move and reports it, while Link only rewires the tree, which is also how
 * templates are put together.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/SceneObject.h"
#include "engine/script/Class.h"

namespace Engine {
namespace {

// Walks of the hierarchy are recursive.
constexpr int kMaxDepth = 256;

// An axis scaled to 0 has no inverse; 0 keeps infinities out of the matrices. (2, 0, 1) becomes
// (0.5, 0, 1).
Vector3 InverseOrZero(Vector3 scale) {
  for (int axis = 0; axis < 3; ++axis) scale[axis] = scale[axis] == 0 ? 0 : 1 / scale[axis];
  return scale;
}

// Reads the scale from a matrix whose rotation has been taken out. Any shear sits off the diagonal
// and is dropped.
Vector3 Diagonal(const glm::mat3& matrix) { return {matrix[0][0], matrix[1][1], matrix[2][2]}; }

// InverseTransformPoint from the kept world matrix, at the same cost at any depth. Only a flattened
// transform, whose matrix has no inverse, needs the walk up the hierarchy.
Vector3 InSpaceOf(const Transform& transform, Vector3 world) {
  const Matrix4& matrix = transform.LocalToWorld();
  const Vector3 x = matrix[0], y = matrix[1], z = matrix[2], offset = world - Vector3(matrix[3]);
  const float volume = glm::dot(x, glm::cross(y, z));
  // For perpendicular axes this equals the squared volume, whatever their lengths. The test below
  // therefore measures how flat the axes lie to each other and not how small they are: a uniform
  // scale of 0.001 still passes. Being negated, it also sends zero and NaN to the slow way.
  const float sqrVolumeIfSquare = SqrLength(x) * SqrLength(y) * SqrLength(z);
  if (!(volume * volume > 1e-4f * sqrVolumeIfSquare)) return transform.InverseTransformPoint(world);
  // The cross products over the volume are the rows of the inverse, stored as columns because the
  // vector stands on the left. At scale 2 on all axes, y × z is (4, 0, 0) and the volume 8, so an
  // offset of 6 along x becomes 3.
  return offset * glm::mat3(glm::cross(y, z) / volume, glm::cross(z, x) / volume, glm::cross(x, y) / volume);
}

}  // namespace

// Stores without calling OnLocalPositionSet, which SetLocalPosition does even if the value is the
// same.
void Transform::StoreLocalPosition(Vector3 position) {
  if (position == mPosition) return;
  mPosition = position;
  Invalidate();
}

void Transform::SetLocalPosition(Vector3 position) {
  StoreLocalPosition(position);
  OnLocalPositionSet();
}

void Transform::SetLocalRotation(Quaternion rotation) {
  mRotation = glm::normalize(rotation);
  Invalidate();
}

void Transform::SetLocalScale(Vector3 scale) {
  if (scale == mScale) return;
  mScale = scale;
  Invalidate();
}

// Multiplies rotations alone, so scales further up, even negative ones, have no influence.
Quaternion Transform::Rotation() const { return mParent ? mParent->Rotation() * mRotation : mRotation; }

// Takes the world rotation out of the world matrix and reads what is left. Under a parent scaled
// (2, 1, 1), a child turned by 90 degrees about z gets (1, 2, 1). At angles between, the result is
// an approximation, as the shear is lost.
Vector3 Transform::LossyScale() const {
  return mParent ? Diagonal(glm::mat3_cast(glm::inverse(Rotation())) * glm::mat3(LocalToWorld())) : mScale;
}

void Transform::SetPosition(Vector3 position) {
  SetLocalPosition(mParent ? InSpaceOf(*mParent, position) : position);
}

void Transform::SetRotation(Quaternion rotation) {
  SetLocalRotation(mParent ? glm::inverse(mParent->Rotation()) * rotation : rotation);
}

// Inverts each level by itself: the columns of the rotation are divided by the scale and
// transposed, then the position is undone. A general matrix inverse would fail on a scale of 0,
// where this gives 0 for that axis.
Matrix4 Transform::WorldToLocal() const {
  const glm::mat3 turned = glm::mat3_cast(mRotation);
  const Vector3 shrink = InverseOrZero(mScale);
  Matrix4 undo(glm::transpose(glm::mat3(turned[0] * shrink.x, turned[1] * shrink.y, turned[2] * shrink.z)));
  undo[3] = Vector4(-MultiplyVector(undo, mPosition), 1);
  return mParent ? undo * mParent->WorldToLocal() : undo;
}

void Transform::Invalidate() {
  // Can stop here because everything below a stale transform is stale as well. Recompute keeps
  // that rule by asking for the parent's matrix first, so no child becomes fresh under a stale
  // parent.
  if (std::exchange(mStale, true)) return;
  ++gWorldEpoch;
  for (Transform* child : mChildren) child->Invalidate();
}

void Transform::Recompute() const {
  const Matrix4 local = TRS(mPosition, mRotation, mScale);
  mLocalToWorld = mParent ? mParent->LocalToWorld() * local : local;
  ++mWorldVersion;
  mStale = false;
}

Handle<Transform> Transform::Root() const { return mParent ? mParent->Root() : const_cast<Transform*>(this); }

bool Transform::IsChildOf(const Transform& ancestor) const {
  return this == &ancestor || (mParent && mParent->IsChildOf(ancestor));
}

// A root has depth 1, and a transform without children has height 1. CheckParent relies on both.
int Transform::Depth() const { return mParent ? mParent->Depth() + 1 : 1; }

int Transform::Height() const {
  int tallest = 0;
  for (const Transform* child : mChildren) tallest = std::max(tallest, child->Height());
  return tallest + 1;
}

void Transform::CheckParent(const Transform& parent) const {
  const auto refuse = [&](std::string_view reason) {
    throw InvalidOperationError(Concat("cannot put '", Name(), "' under '", parent.Name(), "': ", reason));
  };
  // IsChildOf is true for the transform itself too, so this one test rules out every cycle.
  if (parent.IsChildOf(*this)) refuse("that is the object itself or lies below it");
  if (parent.IsBeingDestroyed()) refuse("that is being destroyed");
  // A single object fits under a parent at depth 255, which makes 256, but not under one at 256.
  if (parent.Depth() + Height() > kMaxDepth) refuse("the hierarchy would be too deep");
}

// Makes no checks and calls no hooks. A transform with a parent must be in that parent's list, or
// the erase below has nothing valid to remove. The new child goes last.
void Transform::Link(Transform* parent) {
  if (mParent) {
    auto& siblings = mParent->mChildren;
    // Searches from the back; next and base turn the reverse iterator into a forward one to the
    // same element.
    siblings.erase(std::next(std::find(siblings.rbegin(), siblings.rend(), this)).base());
  }
  mParent = parent;
  if (parent) parent->mChildren.push_back(this);
  Invalidate();
}

// Does nothing if the parent is the same or this transform is being destroyed. All checks come
// before the first change, so a refused move leaves the tree as it was.
void Transform::SetParent(const Handle<Transform>& parent, bool keepWorld) {
  if (parent == mParent || IsBeingDestroyed()) return;
  if (Owner()->IsTemplate() || (parent && parent->Owner()->IsTemplate())) {
    throw InvalidOperationError("a template's hierarchy cannot change; instantiate the template first");
  }
  if (parent) CheckParent(*parent);

  const Handle<Transform> oldParent = mParent;
  if (keepWorld) {
    // Must run before Link, while the world values still come from the old parent. An object at
    // world x = 5 put under an unrotated parent at x = 3 with scale 2 gets local x = 1.
    const Matrix4 local = parent ? parent->WorldToLocal() * LocalToWorld() : LocalToWorld();
    mRotation = glm::normalize(parent ? glm::inverse(parent->Rotation()) * Rotation() : Rotation());
    // Uses the rotation just set. Shear cannot be expressed as a scale, so the world shape may
    // change under a parent that is turned and unevenly scaled.
    mScale = Diagonal(glm::mat3_cast(glm::inverse(mRotation)) * glm::mat3(local));
    mPosition = local[3];
  }
  Link(parent.Get());
  OnReparented(keepWorld);
  Owner()->FollowNewParent(oldParent);
}

// Puts this transform where the old one was, with its local values, parent and children, and
// leaves the old one without parent, children or owner.
void Transform::TakePlaceOf(Transform& old) {
  mPosition = old.mPosition;
  mRotation = old.mRotation;
  mScale = old.mScale;
  mWorldVersion = old.mWorldVersion;
  mParent = std::exchange(old.mParent, nullptr);
  mChildren = std::exchange(old.mChildren, {});
  // Overwrites the old pointer in place, so the sibling order does not change.
  if (mParent) *std::ranges::find(mParent->mChildren, &old) = this;
  for (Transform* child : mChildren) {
    child->mParent = this;
    child->Invalidate();
  }
  old.mOwner = nullptr;
  Succeed(old);
  OnLocalPositionSet();
}

// Follows the path name by name. If several children share a name, each is tried until the rest of
// the path fits: "Arm/Hand" is found under a second "Arm" when the first has no "Hand".
Handle<Transform> Transform::Find(std::string_view path) const {
  if (path.empty()) return const_cast<Transform*>(this);
  const size_t slash = std::min(path.find('/'), path.size());
  for (Transform* child : mChildren) {
    if (child->Name() != path.substr(0, slash)) continue;
    // Without the clamp, substr would throw after the last name, where slash + 1 lies past the
    // end. The empty rest then yields the child itself.
    if (Handle<Transform> found = child->Find(path.substr(std::min(slash + 1, path.size())))) return found;
  }
  return nullptr;
}

std::string Transform::Path() const { return mParent ? mParent->Path() + '/' + Name() : Name(); }

int Transform::SiblingIndex() const {
  return mParent ? static_cast<int>(std::ranges::find(mParent->mChildren, this) - mParent->mChildren.begin())
                 : 0;
}

void Transform::SetSiblingIndex(int index) {
  if (!mParent) return;
  auto& siblings = mParent->mChildren;
  // Any index out of range, negative ones included, means the last place.
  if (index < 0 || index >= std::ssize(siblings)) index = static_cast<int>(siblings.size()) - 1;
  if (siblings[index] == this) return;
  // The index counts in the finished list: moving A to 2 in A, B, C leaves B, C and then inserts
  // at the end, giving B, C, A.
  std::erase(siblings, this);
  siblings.insert(siblings.begin() + index, this);
  mParent->Owner()->Tell(&Component::OnChildrenChanged);
}

void Transform::CheckDestroyable() const {
  throw InvalidOperationError("a transform cannot be destroyed by itself; destroy its scene object");
}

void Transform::Describe(Class<Transform, Component>& c) {
  c.Publish("Engine.Transform");
  // The stored fields name the members themselves and are what a copy takes over. The properties
  // of the same names go through the setters, which also invalidate the world matrix.
  c.Field<&Transform::mPosition>("localPosition", Stored);
  c.Field<&Transform::mRotation>("localRotation", Stored);
  c.Field<&Transform::mScale>("localScale", Stored);

  c.Property<&Transform::LocalPosition, &Transform::SetLocalPosition>("localPosition");
  c.Property<&Transform::LocalRotation, &Transform::SetLocalRotation>("localRotation");
  c.Property<&Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles>("localEulerAngles");
  c.Property<&Transform::LocalScale, &Transform::SetLocalScale>("localScale");
  c.Property<&Transform::Position, &Transform::SetPosition>("position");
  c.Property<&Transform::Rotation, &Transform::SetRotation>("rotation");
  c.Property<&Transform::EulerAngles, &Transform::SetEulerAngles>("eulerAngles");
  c.Property<&Transform::LossyScale>("lossyScale");
  c.Property<&Transform::Right>("right");
  c.Property<&Transform::Up>("up");
  c.Property<&Transform::Forward>("forward");
  c.Property<&Transform::LocalToWorld>("localToWorld");
  c.Property<&Transform::WorldToLocal>("worldToLocal");
  c.Method<&Transform::LookAt>("LookAt", Defaults(kUp));
  c.Method<&Transform::TransformPoint>("TransformPoint");
  c.Method<&Transform::InverseTransformPoint>("InverseTransformPoint");

  c.Property<&Transform::Parent>("parent");
  c.Property<&Transform::Root>("root");
  c.Property<&Transform::ChildCount>("childCount");
  c.Property<&Transform::Path>("path");
  c.Property<&Transform::SiblingIndex, &Transform::SetSiblingIndex>("siblingIndex");
  c.Method<&Transform::SetParent>("SetParent", Defaults(true));
  c.Method<&Transform::IsChildOf>("IsChildOf");
  c.Method<&Transform::GetChild>("GetChild");
  c.Method<&Transform::Find>("Find");
  c.Method<&Transform::SetAsFirstSibling>("SetAsFirstSibling");
  c.Method<&Transform::SetAsLastSibling>("SetAsLastSibling");
}
ENGINE_CLASS(Transform);

}  // namespace Engine
