#pragma once

#include "engine/scene/SceneObject.h"
#include "scene/spatial/GroundQuad.h"

namespace XFrameWork {

// Quadrilaterals on the ground, in a quadtree of fixed depth. For the main thread.
class QuadDataManager {
 public:
  struct QuadData : GroundQuad {
    std::string ToString() const { return LongText(id) + "\n  UserData: " + UserText(); }
    std::string ToShortString() const { return ShortText(id, ", Data:" + UserText()); }
    // Its own text for a string, a number or an engine object, and else the name of its type.
    std::string UserText() const;

    int id = 0;
    // One unit high.
    Engine::Bounds bounds;
    std::any userData;
  };

  // Starts over with the present WorldSize and WorldCenter. Before it, the other calls are errors.
  static void Init();
  static void Clear() { Init(); }
  // A cell that is full logs an error and goes without the quad, which still gets its id.
  static int RegisterQuadData(Engine::Vector2 v0, Engine::Vector2 v1, Engine::Vector2 v2, Engine::Vector2 v3,
                              std::any userData);
  // Whether any cell held it.
  static bool UnregisterQuad(int id);
  static bool IsPositionOnAnyQuad(Engine::Vector3 position);
  static bool IsTransformOnAnyQuad(const Engine::Transform& transform) {
    return IsPositionOnAnyQuad(transform.Position());
  }

  static inline Engine::Vector2 WorldSize{2048, 2048};
  static inline Engine::Vector2 WorldCenter;
};

}  // namespace XFrameWork
