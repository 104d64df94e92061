#pragma once

#include <optional>

#include "engine/scene/SceneObject.h"

namespace XFrameWork {

// Moving points on the ground, kept in order along x and along z. For the main thread.
class DynamicField {
 public:
  // In ascending x. Nothing, and not an empty list, when no point lies in the range of x or none in that of
  // z.
  using Ids = std::optional<std::vector<int>>;

  // Ids are never reused.
  static int Add(float x, float z);
  static int Add(Engine::Transform& transform);
  static void Bind(int id, Engine::Transform& transform);
  static void Remove(int id);
  static void Clear();
  // Moves the point to its transform; false when it has none.
  static bool Update(int id);
  static void Update(int id, float x, float z);

  // Edges count as inside. Always true.
  static bool QueryAABB(float xMin, float xMax, float zMin, float zMax, Ids& result);
  // Around a point, which is among the results. False for an unknown id.
  static bool QueryAABBOffset(int id, float xMinOffset, float xMaxOffset, float zMinOffset, float zMaxOffset,
                              float& x, float& z, Ids& result);
  static Ids QueryCircle(int id, float radius);
  static Ids UpdateAndQueryCircle(int id, float radius);
  static Ids QueryQuad(Engine::Vector2 v0, Engine::Vector2 v1, Engine::Vector2 v2, Engine::Vector2 v3);
};

}  // namespace XFrameWork
