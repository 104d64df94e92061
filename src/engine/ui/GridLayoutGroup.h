#pragma once

#include "engine/ui/LayoutGroup.h"

namespace Engine {

// Places the children in cells of one size, from the top left.
class GridLayoutGroup : public LayoutGroup {
 public:
  // The way in which the cells are filled: row by row, or column by column.
  enum class StartAxis { Horizontal, Vertical };
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  Vector2 CellSize() const { return mCellSize; }
  void SetCellSize(Vector2 size) { Set(mCellSize, size); }
  Vector2 Spacing() const { return mSpacing; }
  void SetSpacing(Vector2 spacing) { Set(mSpacing, spacing); }
  float SpacingAlong(Axis axis) const override { return mSpacing[axis]; }
  StartAxis GetStartAxis() const { return mStartAxis; }
  void SetStartAxis(StartAxis axis) { Set(mStartAxis, axis); }
  Constraint GetConstraint() const { return mConstraint; }
  void SetConstraint(Constraint constraint) { Set(mConstraint, constraint); }
  // At least 1.
  int ConstraintCount() const { return std::max(mConstraintCount, 1); }
  void SetConstraintCount(int count) { Set(mConstraintCount, count); }

  LayoutSizes Measure(Axis axis) override;
  void SetLayout(Axis axis) override;

  static void Describe(Class<GridLayoutGroup, LayoutGroup>& c);

 private:
  int CellsThatFit(Axis axis) const;
  // The columns and rows that so many members take.
  Vector2Int CellCounts(int members) const;
  float LengthOf(int cells, Axis axis) const;

  Vector2 mCellSize{100};
  Vector2 mSpacing;
  StartAxis mStartAxis = StartAxis::Horizontal;
  Constraint mConstraint = Constraint::Flexible;
  int mConstraintCount = 2;
};

}  // namespace Engine
