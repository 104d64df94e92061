/*
 * Keeps a rectangle's anchors, offsets, size and local position in agreement. The setters store
 * their values and call Follow, which makes two passes: Resolve works out position and size here
 * and, where size or pivot changed, below, and AnnounceReshape then tells the components and the
 * parent's layout group. Listeners therefore meet a subtree that is already consistent. The flag
 * mReshaped carries the news from the first pass to the second. When the local position is set
 * instead, the anchored position is derived back from it.
 */
#include "engine/ui/RectTransform.h"

#include "engine/base/Strings.h"
#include "engine/script/Class.h"
#include "engine/ui/Layout.h"

namespace Engine {
namespace {

std::array<Vector3, 4> CornersOf(const Rect& rect, const Matrix4& matrix) {
  return {MultiplyPoint(matrix, {rect.x, rect.y, 0}), MultiplyPoint(matrix, {rect.x, rect.YMax(), 0}),
          MultiplyPoint(matrix, {rect.XMax(), rect.YMax(), 0}),
          MultiplyPoint(matrix, {rect.XMax(), rect.y, 0})};
}

// Made of local values where that is possible, which keeps the rounding of world space out of it.
Matrix4 MatrixInto(const Transform& from, const Transform& space) {
  if (!from.IsChildOf(space)) return space.WorldToLocal() * from.LocalToWorld();
  // Each parent's matrix is multiplied on the left, so a point passes through the innermost
  // transform first.
  Matrix4 matrix(1);
  for (const Transform* at = &from; at != &space; at = at->Parent().Get())
    matrix = TRS(at->LocalPosition(), at->LocalRotation(), at->LocalScale()) * matrix;
  return matrix;
}

void EncapsulateChildren(const Transform& parent, const Transform& space, Bounds& bounds) {
  for (const Transform* child : parent.ChildrenInPlace()) {
    // An inactive child hides everything below it, so its own flag is enough. A child with a plain
    // transform adds no box, but the walk goes on through it to any rectangles further down.
    if (!child->GetSceneObject()->IsActiveSelf()) continue;
    if (const RectTransform* rect = RectTransform::Of(child)) bounds.Encapsulate(rect->BoundsIn(space));
    EncapsulateChildren(*child, space, bounds);
  }
}

}  // namespace

RectTransform* RectTransform::Of(const Transform* transform) {
  // The class is final, so comparing the exact type misses no derived one.
  if (!transform || typeid(*transform) != typeid(RectTransform)) return nullptr;
  return static_cast<RectTransform*>(const_cast<Transform*>(transform));
}

RectTransform& RectTransform::Ensure(SceneObject& object) {
  RectTransform* const present = Of(object.GetTransform().Get());
  return present ? *present : *object.AddComponent<RectTransform>();
}

Handle<RectTransform> RectTransform::New(std::string name, const Handle<Transform>& parent) {
  const Handle<SceneObject> object = SceneObject::New(std::move(name), parent);
  if (parent) object->SetLayer(parent->GetSceneObject()->Layer());
  RectTransform& rect = Ensure(*object);
  // Puts the pivot on the anchor point, which for the default anchors is the middle of the
  // parent's rectangle.
  rect.SetAnchoredPosition({});
  return &rect;
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  // A single | evaluates both sides; with || a changed minimum would leave the new maximum
  // unstored.
  if (Change(mAnchorMin, min) | Change(mAnchorMax, max)) Follow();
}

void RectTransform::SetPivot(Vector2 pivot) {
  if (Change(mPivot, pivot)) Follow();
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
  if (Change(mAnchoredPosition, position)) Follow();
}

void RectTransform::SetSizeDelta(Vector2 delta) {
  if (Change(mSizeDelta, delta)) Follow();
}

void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
  mSizeDelta = max - min;
  // The pivot lies its share of the size delta beyond the minimum offset. Offsets of 10 and -10
  // give a delta of -20 and, with a pivot of 0.5, an anchored position of 0.
  mAnchoredPosition = min + mSizeDelta * mPivot;
  Follow();
}

void RectTransform::SetSize(Axis axis, float size) {
  const RectTransform* const parent = Of(Parent().Get());
  Vector2 delta = mSizeDelta;
  // Solves ResolveSize for the delta: under a parent 400 wide with anchors 0 and 0.5, a size of
  // 250 needs 250 - 200 = 50.
  delta[axis] = size - (parent ? parent->Size()[axis] * (mAnchorMax[axis] - mAnchorMin[axis]) : 0);
  SetSizeDelta(delta);
}

void RectTransform::Place(Axis axis, float anchorMin, float anchorMax, float anchoredPosition,
                          float sizeDelta) {
  if (Change(mAnchorMin[axis], anchorMin) | Change(mAnchorMax[axis], anchorMax) |
      Change(mAnchoredPosition[axis], anchoredPosition) | Change(mSizeDelta[axis], sizeDelta)) {
    Follow();
  }
}

void RectTransform::FillParent() {
  // Written directly, because SetOffsets ends in a Follow that covers the anchors as well.
  mAnchorMin = Vector2(0);
  mAnchorMax = Vector2(1);
  SetOffsets({}, {});
}

Rect RectTransform::GetRect() const {
  const Vector2 size = Size();
  // Subtracting from 0 yields a plain 0 for a pivot of 0, where a negation would yield -0.
  return {0 - mPivot.x * size.x, 0 - mPivot.y * size.y, size.x, size.y};
}

std::array<Vector3, 4> RectTransform::WorldCorners() const { return CornersOf(GetRect(), LocalToWorld()); }

Bounds RectTransform::BoundsIn(const Transform& space) const {
  const auto [a, b, c, d] = CornersOf(GetRect(), MatrixInto(*this, space));
  // Rotation can make any of the four corners the outermost one, so all of them are compared.
  return Bounds::FromMinMax(glm::min(glm::min(a, b), glm::min(c, d)),
                            glm::max(glm::max(a, b), glm::max(c, d)));
}

Bounds RectTransform::SubtreeBoundsIn(const Transform& space) const {
  Bounds bounds = BoundsIn(space);
  EncapsulateChildren(*this, space, bounds);
  return bounds;
}

Vector2 RectTransform::ResolveSize() const {
  const RectTransform* const parent = Of(Parent().Get());
  return parent ? mSizeDelta + parent->Size() * (mAnchorMax - mAnchorMin) : mSizeDelta;
}

Vector2 RectTransform::AnchorPoint() const {
  const RectTransform* const parent = Of(Parent().Get());
  if (!parent) return {};
  // The pivot's share of the way between the anchors, counted from the parent's pivot, which is
  // the origin of its space. With a parent 200 wide and its pivot at 0.5, anchors 0 and 1 and an
  // own pivot of 0.25, that is 200 * (0.25 - 0.5) = -50.
  return parent->Size() * (mAnchorMin + (mAnchorMax - mAnchorMin) * mPivot - parent->mPivot);
}

void RectTransform::Follow() {
  Resolve();
  AnnounceReshape();
}

void RectTransform::Resolve() {
  StoreLocalPosition(Vector3(AnchorPoint() + mAnchoredPosition, LocalPosition().z));
  // Children depend on this size and pivot alone, so a mere move ends here. The single | again
  // makes sure that both values are stored.
  if (!(Change(mSize, ResolveSize()) | Change(mResolvedPivot, mPivot))) return;
  mReshaped = true;
  for (Transform* child : ChildrenInPlace()) {
    if (RectTransform* rect = Of(child)) rect->Resolve();
  }
}

void RectTransform::AnnounceReshape() {
  // The flag is cleared before any listener runs, so one that reshapes this rectangle again can
  // announce that change itself. An inactive object drops the flag without telling anyone.
  if (!std::exchange(mReshaped, false) || !IsOnActiveObject()) return;
  MarkParentLayout();
  UIComponent::Tell(*Owner(), &UIComponent::OnRectChanged);
  // By index, since a listener may change the hierarchy.
  for (size_t i = 0; i < ChildrenInPlace().size(); ++i) {
    if (RectTransform* rect = Of(ChildrenInPlace()[i])) rect->AnnounceReshape();
  }
}

void RectTransform::MarkParentLayout() {
  RectTransform* const parent = Of(Parent().Get());
  if (parent && Layout::HasGroup(*parent)) Layout::MarkForRebuild(*parent);
}

// Raises the version of every rectangle up to the root, so a change below can be noticed by
// looking at an ancestor's number alone. Plain transforms have none, but do not stop the walk.
void RectTransform::MarkStructureChanged() {
  for (Transform* at = this; at; at = at->Parent().Get()) {
    if (RectTransform* rect = Of(at)) ++rect->mStructureVersion;
  }
}

void RectTransform::OnLocalPositionSet() { mAnchoredPosition = Vector2(LocalPosition()) - AnchorPoint(); }

// Either position may be given, or both where they agree to a thousandth of a pixel. Parents are read first,
// so the anchor point is known.
void RectTransform::OnTemplateFieldsRead(JsonValue fields) {
  const bool givesLocal = fields.Find("localPosition").has_value();
  // With only a local position, the anchored one follows from it. In the other cases the anchored
  // position decides, and a local one is merely checked against it.
  if (givesLocal && !fields.Find("anchoredPosition")) return OnLocalPositionSet();
  // Kept now, because the store below overwrites the local position that was read.
  const Vector2 given = LocalPosition();
  const Vector2 anchored = AnchorPoint() + mAnchoredPosition;
  StoreLocalPosition(Vector3(anchored, LocalPosition().z));
  if (givesLocal && glm::any(glm::greaterThan(glm::abs(given - anchored), Vector2(1e-3f)))) {
    throw JsonError(Concat("its x and y ", ToText(given), " are not where anchoredPosition puts the object, ",
                           ToText(anchored), "; give them in one of the two"),
                    "localPosition");
  }
}

void RectTransform::OnReparented(bool keptWorld) {
  // This must come before Resolve, which places the object by its anchored position and would undo
  // the kept world position with the old value.
  if (keptWorld) OnLocalPositionSet();
  Resolve();
}

// The children are told in any case: until now they may have hung under a plain transform.
void RectTransform::OnCreate() {
  Resolve();
  for (Transform* child : ChildrenInPlace()) {
    if (RectTransform* rect = Of(child)) rect->Resolve();
  }
  // Set by hand, since Resolve leaves it alone when the size and pivot equal the defaults, and the
  // components would hear nothing.
  mReshaped = true;
  AnnounceReshape();
  MarkStructureChanged();
}

// The parent's group passes over inactive children, so its members change along with this state.
void RectTransform::OnEnable() { MarkParentLayout(); }
void RectTransform::OnDisable() { MarkParentLayout(); }
void RectTransform::OnChildrenChanged() { MarkStructureChanged(); }
// Passes on what Resolve has left in mReshaped, if anything.
void RectTransform::OnParentChanged() { AnnounceReshape(); }

void RectTransform::Describe(Class<RectTransform, Transform>& c) {
  c.Publish("Engine.RectTransform");
  // The fields hold the bare values; the properties of the same names below go through the
  // setters, so that Follow runs.
  c.Field<&RectTransform::mAnchorMin>("anchorMin", Stored);
  c.Field<&RectTransform::mAnchorMax>("anchorMax", Stored);
  c.Field<&RectTransform::mPivot>("pivot", Stored);
  c.Field<&RectTransform::mAnchoredPosition>("anchoredPosition", Stored);
  c.Field<&RectTransform::mSizeDelta>("sizeDelta", Stored);

  c.Method<&RectTransform::New>("New", Defaults("Object", nullptr));
  c.Property<&RectTransform::AnchorMin, &RectTransform::SetAnchorMin>("anchorMin");
  c.Property<&RectTransform::AnchorMax, &RectTransform::SetAnchorMax>("anchorMax");
  c.Property<&RectTransform::Pivot, &RectTransform::SetPivot>("pivot");
  c.Property<&RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition>("anchoredPosition");
  c.Property<&RectTransform::SizeDelta, &RectTransform::SetSizeDelta>("sizeDelta");
  c.Property<&RectTransform::OffsetMin, &RectTransform::SetOffsetMin>("offsetMin");
  c.Property<&RectTransform::OffsetMax, &RectTransform::SetOffsetMax>("offsetMax");
  c.Property<&RectTransform::GetRect>("rect");
  c.Method<[](RectTransform& self, float width) { self.SetSize(kAxisX, width); }>("SetWidth");
  c.Method<[](RectTransform& self, float height) { self.SetSize(kAxisY, height); }>("SetHeight");
  c.Method<&RectTransform::FillParent>("FillParent");
  c.Method<&RectTransform::WorldCorners>("GetWorldCorners");
  c.Method<&RectTransform::SubtreeBoundsIn>("GetSubtreeBoundsIn");
}
ENGINE_CLASS(RectTransform);

}  // namespace Engine
