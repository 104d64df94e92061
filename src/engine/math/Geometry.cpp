#include "engine/math/Geometry.h"

#include <fmt/format.h>

namespace Engine {

std::string Rect::ToString() const {
  return fmt::format("(x:{:.2f}, y:{:.2f}, width:{:.2f}, height:{:.2f})", x, y, width, height);
}

bool Bounds::Intersects(const Bounds& other) const {
  return glm::all(glm::lessThanEqual(Min(), other.Max())) &&
         glm::all(glm::greaterThanEqual(Max(), other.Min()));
}

void Bounds::Encapsulate(const Bounds& other) {
  *this = FromMinMax(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}

Bounds Bounds::Transformed(const Matrix4& matrix) const {
  Vector3 reach;
  for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vector3(matrix[axis]) * extents[axis]);
  return {MultiplyPoint(matrix, center), reach};
}

}  // namespace Engine
