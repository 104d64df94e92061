/*
 * Measures and places the members of a row or column, one axis at a time. Measure adds up or
 * maximises their sizes to report what the group itself needs. SetLayout measures the members
 * afresh, then either shares out the length along the group's axis or fits each member on its own
 * across it. Both ways of placing end in PlaceInCell, which decides how a member sits in its cell.
 */
#include "engine/ui/LinearLayoutGroup.h"

#include "engine/ui/AxisProperties.h"

namespace Engine {

std::vector<LinearLayoutGroup::Member> LinearLayoutGroup::MeasureMembers(Axis axis) const {
  std::vector<Handle<RectTransform>> rects = Members();
  std::vector<Member> members;
  members.reserve(rects.size());
  for (Handle<RectTransform>& rect : rects) {
    const float size = rect->Size()[axis];
    // A child that is not controlled reports its current size as both minimum and preferred, so
    // the sharing of space never resizes it. Its cell can still grow when expansion is forced.
    LayoutSizes sizes = ControlsChildSize(axis) ? Layout::Measure(*rect, axis) : LayoutSizes{size, size, 0};
    if (ForcesExpansion(axis)) sizes.flexible = std::max(sizes.flexible, 1.f);
    members.push_back({std::move(rect), sizes});
  }
  return members;
}

LayoutSizes LinearLayoutGroup::Total(const std::vector<Member>& members, Axis axis) const {
  const auto join = [&](float& total, float one) {
    // Along the group's axis the members add up; across it the largest one counts.
    total = axis == mAxis ? total + one : std::max(total, one);
  };
  LayoutSizes total{0, 0, 0};
  for (const Member& member : members) {
    join(total.min, member.sizes.min);
    join(total.preferred, member.sizes.preferred);
    join(total.flexible, member.sizes.flexible);
  }
  // The size is unsigned, so without the check an empty list would wrap round to a huge number of
  // gaps.
  const float gaps = members.empty() ? 0 : SpacingAlong(axis) * static_cast<float>(members.size() - 1);
  const float fixed = gaps + GetPadding().Total(axis);
  return {total.min + fixed, total.preferred + fixed, total.flexible};
}

LayoutSizes LinearLayoutGroup::Measure(Axis axis) { return Total(MeasureMembers(axis), axis); }

void LinearLayoutGroup::SetLayout(Axis axis) {
  axis == mAxis ? PlaceAlong(MeasureMembers(axis)) : PlaceAcross(MeasureMembers(axis));
}

// Too little space takes all members from their preferred sizes towards their minimum ones at the same rate.
// What is left over goes to the flexible ones, or else decides the alignment.
void LinearLayoutGroup::PlaceAlong(const std::vector<Member>& members) {
  const float length = GetRectTransform().Size()[mAxis];
  const LayoutSizes total = Total(members, mAxis);
  // With a minimum of 100, a preferred size of 200 and a length of 150, growth is 0.5 and every
  // member gets the middle of its own two sizes.
  const float growth = InverseLerp(total.min, total.preferred, length);
  const float surplus = std::max(length - total.preferred, 0.f);
  // A surplus of 60 over flexible sizes 1 and 2 gives 20 per share, so the members gain 20 and 40.
  const float surplusPerShare = total.flexible > 0 ? surplus / total.flexible : 0;

  float start = GetPadding().Start(mAxis);
  if (total.flexible == 0) start += surplus * AlignmentShare(ChildAlignment(), mAxis);
  for (const Member& member : members) {
    const LayoutSizes& sizes = member.sizes;
    const float cell = Lerp(sizes.min, sizes.preferred, growth) + sizes.flexible * surplusPerShare;
    PlaceInCell(member, mAxis, start, cell);
    start += cell + mSpacing;
  }
}

void LinearLayoutGroup::PlaceAcross(const std::vector<Member>& members) {
  const Axis axis = Across(mAxis);
  const float room = GetRectTransform().Size()[axis] - GetPadding().Total(axis);
  for (const Member& member : members) {
    // A flexible member has no upper limit and fills the room; others stop at their preferred
    // size. Where the room is below the minimum, the minimum wins and the member sticks out.
    const float cell =
        Clamp(room, member.sizes.min, member.sizes.flexible > 0 ? kInfinity : member.sizes.preferred);
    PlaceInCell(member, axis, AlignedStart(axis, cell), cell);
  }
}

void LinearLayoutGroup::PlaceInCell(const Member& member, Axis axis, float start, float length) {
  if (!member.rect) return;
  // Without control, preferred holds the child's current size, so only its position follows the
  // cell. With a share of 0.5, a child of 40 in a cell of 100 starts 30 in.
  const float size = ControlsChildSize(axis) ? length : member.sizes.preferred;
  PlaceMember(*member.rect, axis, start + (length - size) * AlignmentShare(ChildAlignment(), axis), size);
}

void LinearLayoutGroup::Describe(Class<LinearLayoutGroup, LayoutGroup>& c) {
  using T = LinearLayoutGroup;
  // The same names serve twice: as stored fields, and below as properties whose setters go through
  // Set and so mark the layout.
  c.Field<&T::mSpacing>("spacing", Stored);
  c.Field<&T::mControlWidth>("controlChildWidth", Stored);
  c.Field<&T::mControlHeight>("controlChildHeight", Stored);
  c.Field<&T::mExpandWidth>("expandChildWidth", Stored);
  c.Field<&T::mExpandHeight>("expandChildHeight", Stored);

  c.Property<&T::Spacing, &T::SetSpacing>("spacing");
  AxisProperties<&T::ControlsChildSize, &T::SetControlsChildSize>(c, "controlChildWidth",
                                                                  "controlChildHeight");
  AxisProperties<&T::ForcesExpansion, &T::SetForcesExpansion>(c, "expandChildWidth", "expandChildHeight");
}
ENGINE_CLASS(LinearLayoutGroup);

void HorizontalLayoutGroup::Describe(Class<HorizontalLayoutGroup, LinearLayoutGroup>& c) {
  c.Publish("Engine.HorizontalLayoutGroup");
}
ENGINE_CLASS(HorizontalLayoutGroup);

void VerticalLayoutGroup::Describe(Class<VerticalLayoutGroup, LinearLayoutGroup>& c) {
  c.Publish("Engine.VerticalLayoutGroup");
}
ENGINE_CLASS(VerticalLayoutGroup);

}  // namespace Engine
