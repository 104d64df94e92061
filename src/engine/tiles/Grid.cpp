/*
 * Converts between points in local space and whole cells, for rectangles and diamonds. In x and y
 * the two methods undo each other, up to rounding at a cell's edge.
 */
#include "engine/tiles/Grid.h"

#include "engine/script/Class.h"

namespace Engine {

Vector3Int Grid::LocalToCell(Vector3 local) const {
  const float x = local.x / cellSize.x;
  const float y = local.y / cellSize.y;
  const int z = cellSize.z != 0 ? FloorToInt(local.z / cellSize.z) : 0;
  // Solves CellToLocal for the cell. With cells of 2 × 1, cell (2, 1) has its corner at (1, 1.5),
  // so x is 0.5, y is 1.5, and their sum and difference give 2 and 1.
  if (cellLayout == Layout::Isometric) return {FloorToInt(x + y), FloorToInt(y - x), z};
  return {FloorToInt(x), FloorToInt(y), z};
}

Vector3 Grid::CellToLocal(Vector3Int cell) const {
  const Vector3 at(cell);
  const float z = at.z * cellSize.z;
  if (cellLayout == Layout::Isometric)
    return {cellSize.x / 2 * (at.x - at.y), cellSize.y / 2 * (at.x + at.y), z};
  return {at.x * cellSize.x, at.y * cellSize.y, z};
}

void Grid::Describe(Class<Grid, Component>& c) {
  c.Publish("Engine.Grid");
  c.Field<&Grid::cellSize>("cellSize");
  c.Field<&Grid::cellLayout>("cellLayout");
  c.Method<&Grid::LocalToCell>("LocalToCell");
  c.Method<&Grid::CellToLocal>("CellToLocal");
}
ENGINE_CLASS(Grid);
ENGINE_ENUM(Grid::Layout, "Engine.Grid.Layout", Rectangle, Isometric);

}  // namespace Engine
