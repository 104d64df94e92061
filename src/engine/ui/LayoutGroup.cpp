/*
 * Holds what layout groups share: which children take part, where the content starts, and how a
 * member's rectangle is set. A derived group takes Members, asks AlignedStart for the start of its
 * content, and calls PlaceMember per axis.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/script/Class.h"
#include "engine/ui/LayoutElement.h"

namespace Engine {
namespace {

bool IgnoresLayout(const SceneObject& object) {
  const Handle<LayoutElement> element = object.GetComponent<LayoutElement>();
  return element && element->IsEnabled() && element->IgnoresLayout();
}

}  // namespace

const std::shared_ptr<Padding>& LayoutGroup::SharedPadding() const {
  if (!mPadding) mPadding = std::make_shared<Padding>();
  if (!mPadding->user) mPadding->user = &GetRectTransform();
  return mPadding;
}

void LayoutGroup::SetPadding(const Padding& padding) {
  *SharedPadding() = padding;
  // The assignment can bring in the `user` of the other padding, so it is pointed at this group
  // again.
  mPadding->user = &GetRectTransform();
  MarkForLayout();
}

std::vector<Handle<RectTransform>> LayoutGroup::Members() const {
  const auto children = GetRectTransform().ChildrenInPlace();
  std::vector<Handle<RectTransform>> members;
  members.reserve(children.size());
  for (Transform* child : children) {
    RectTransform* const rect = RectTransform::Of(child);
    if (rect && rect->IsOnActiveObject() && !IgnoresLayout(*rect->GetSceneObject()))
      members.emplace_back(rect);
  }
  return members;
}

float LayoutGroup::AlignedStart(Axis axis, float length) const {
  // With a width of 500, padding of 10 on both sides and a length of 320, the surplus is 160, and
  // centred content starts at 10 + 80 = 90. A negative surplus makes centred content stick out
  // evenly.
  const float surplus = GetRectTransform().Size()[axis] - GetPadding().Total(axis) - length;
  return GetPadding().Start(axis) + surplus * AlignmentShare(mChildAlignment, axis);
}

void LayoutGroup::PlaceMember(RectTransform& member, Axis axis, float start, float size) {
  if (axis == kAxisX) {
    member.Place(axis, 0, 0, start + size * member.Pivot().x, size);
  } else {
    // `start` counts down from the top while y grows upwards: a start of 20, size 100 and pivot
    // 0.5 give -20 - 50 = -70.
    member.Place(axis, 1, 1, -start - size * (1 - member.Pivot().y), size);
  }
}

void LayoutGroup::Describe(Class<LayoutGroup, UIComponent>& c) {
  c.Publish("Engine.LayoutGroup");
  c.Field<&LayoutGroup::mPadding>("padding", Stored);
  c.Field<&LayoutGroup::mChildAlignment>("childAlignment", Stored);
  c.Property<&LayoutGroup::SharedPadding, &LayoutGroup::SetPadding>("padding");
  c.Property<&LayoutGroup::ChildAlignment, &LayoutGroup::SetChildAlignment>("childAlignment");
}
ENGINE_CLASS(LayoutGroup);

}  // namespace Engine
