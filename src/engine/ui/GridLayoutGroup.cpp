/*
 * Arranges the members of a group in equal cells, filling rows or columns first. CellCounts
 * derives the grid from the constraint and the number of members; Measure turns it into wanted
 * sizes, and SetLayout into positions. The count along the lines of a flexible grid depends on the
 * group's present size, so when rows are filled first, the width has to be settled before the
 * height is measured.
 */
#include "engine/ui/GridLayoutGroup.h"

#include "engine/script/Class.h"

namespace Engine {
namespace {

// Division rounded up: 7 members at 3 per line give 6 / 3 + 1 = 3 lines. Zero is handled apart,
// since the formula would give one line for it with 3 per line.
int LinesFor(int members, int perLine) { return members == 0 ? 0 : (members - 1) / perLine + 1; }

}  // namespace

int GridLayoutGroup::CellsThatFit(Axis axis) const {
  constexpr float kRounding = 0.001f;
  const float pitch = mCellSize[axis] + mSpacing[axis];
  // One spacing is added because the last cell needs none after it: 320 units hold 3 cells of 100
  // with a spacing of 10, as 330 / 110 = 3. The small rounding term keeps a cell that float error
  // would lose.
  const float room = GetRectTransform().Size()[axis] - GetPadding().Total(axis) + mSpacing[axis];
  // At least one cell, however narrow the group is. A pitch of zero or less sets no limit, which
  // puts all members on one line.
  return pitch > 0 ? std::max(FloorToInt((room + kRounding) / pitch), 1) : INT_MAX;
}

Vector2Int GridLayoutGroup::CellCounts(int members) const {
  const Axis fillAxis = mStartAxis == StartAxis::Horizontal ? kAxisX : kAxisY;
  const Axis limited = mConstraint == Constraint::FixedColumnCount ? kAxisX
                       : mConstraint == Constraint::FixedRowCount  ? kAxisY
                                                                   : fillAxis;
  const int limit = mConstraint == Constraint::Flexible ? CellsThatFit(limited) : ConstraintCount();
  Vector2Int counts;
  // A flexible grid counts only the cells in use, so that alignment works on the real length; a
  // fixed count of 4 stays 4 even with 2 members.
  counts[limited] = mConstraint == Constraint::Flexible ? std::min(limit, members) : limit;
  counts[Across(limited)] = LinesFor(members, limit);
  return counts;
}

float GridLayoutGroup::LengthOf(int cells, Axis axis) const {
  return cells == 0 ? 0 : static_cast<float>(cells) * (mCellSize[axis] + mSpacing[axis]) - mSpacing[axis];
}

LayoutSizes GridLayoutGroup::Measure(Axis axis) {
  const int members = static_cast<int>(Members().size());
  const float padding = GetPadding().Total(axis);
  // Along its lines a flexible grid can do with one cell, and would like to be square.
  if (mConstraint == Constraint::Flexible && (axis == kAxisX) == (mStartAxis == StartAxis::Horizontal))
    return {padding + LengthOf(1, axis), padding + LengthOf(CeilToInt(std::sqrt(members)), axis)};
  const float length = padding + LengthOf(CellCounts(members)[axis], axis);
  // The grid cannot shrink, so both sizes are equal; the flexible one keeps its default of -1.
  return {length, length};
}

// The vertical pass places the members along both axes, since their columns can depend on the height.
void GridLayoutGroup::SetLayout(Axis pass) {
  const std::vector<Handle<RectTransform>> members = Members();
  const Vector2Int counts = CellCounts(static_cast<int>(members.size()));
  const Axis fillAxis = mStartAxis == StartAxis::Horizontal ? kAxisX : kAxisY;
  const Vector2 origin(AlignedStart(kAxisX, LengthOf(counts.x, kAxisX)),
                       AlignedStart(kAxisY, LengthOf(counts.y, kAxisY)));
  for (int i = 0; i < std::ssize(members); ++i) {
    for (Axis axis : kAxes) {
      if (axis > pass || !members[i]) break;
      // With 3 columns filled row by row, member 5 goes to column 5 % 3 = 2 and row 5 / 3 = 1. The
      // divisor is at least 1 whenever there are members.
      const int cell = axis == fillAxis ? i % counts[fillAxis] : i / counts[fillAxis];
      const float start = origin[axis] + static_cast<float>(cell) * (mCellSize[axis] + mSpacing[axis]);
      PlaceMember(*members[i], axis, start, mCellSize[axis]);
    }
  }
}

void GridLayoutGroup::Describe(Class<GridLayoutGroup, LayoutGroup>& c) {
  using T = GridLayoutGroup;
  c.Publish("Engine.GridLayoutGroup");
  c.Field<&T::mCellSize>("cellSize", Stored);
  c.Field<&T::mSpacing>("spacing", Stored);
  c.Field<&T::mStartAxis>("startAxis", Stored);
  c.Field<&T::mConstraint>("constraint", Stored);
  c.Field<&T::mConstraintCount>("constraintCount", Stored);

  c.Property<&T::CellSize, &T::SetCellSize>("cellSize");
  c.Property<&T::Spacing, &T::SetSpacing>("spacing");
  c.Property<&T::GetStartAxis, &T::SetStartAxis>("startAxis");
  c.Property<&T::GetConstraint, &T::SetConstraint>("constraint");
  c.Property<&T::ConstraintCount, &T::SetConstraintCount>("constraintCount");
}
ENGINE_CLASS(GridLayoutGroup);
ENGINE_ENUM(GridLayoutGroup::StartAxis, "Engine.GridLayoutGroup.StartAxis", Horizontal, Vertical);
ENGINE_ENUM(GridLayoutGroup::Constraint, "Engine.GridLayoutGroup.Constraint", Flexible, FixedColumnCount,
            FixedRowCount);

}  // namespace Engine
