#pragma once

#include "engine/math/Geometry.h"

namespace XFrameWork {

// A quadrilateral on the ground, where a vector's y is the world's z.
struct GroundQuad {
  Engine::Vector2 Min() const { return glm::min(glm::min(v0, v1), glm::min(v2, v3)); }
  Engine::Vector2 Max() const { return glm::max(glm::max(v0, v1), glm::max(v2, v3)); }
  // Its edges belong to it.
  bool Holds(Engine::Vector2 point) const;
  std::string LongText(int id) const;
  // `extra` goes before the closing bracket.
  std::string ShortText(int id, std::string_view extra = "") const;

  Engine::Vector2 v0, v1, v2, v3;
};

}  // namespace XFrameWork
