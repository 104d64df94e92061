#pragma once

#include "engine/scene/SceneObject.h"

namespace Engine {

// Lays out the cells of the tile maps below it, in the x–y plane of their own transforms.
class Grid final : public Component {
 public:
  enum class Layout {
    // Cell (x, y) covers [x, x + 1) × [y, y + 1) in cell sizes.
    Rectangle,
    // Diamonds: the bottom corner of cell (x, y) lies at (w / 2 × (x − y), h / 2 × (x + y)), and lines of
    // constant x run along (−w / 2, h / 2).
    Isometric,
  };

  // Cells are floored, never truncated; z counts layers of depth cellSize.z, and is 0 where that is 0.
  Vector3Int LocalToCell(Vector3 local) const;
  // The cell's origin corner.
  Vector3 CellToLocal(Vector3Int cell) const;

  static void Describe(Class<Grid, Component>& c);

  Vector3 cellSize{1, 1, 0};
  Layout cellLayout = Layout::Rectangle;
};

}  // namespace Engine
