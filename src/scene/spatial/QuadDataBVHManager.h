#pragma once

#include <memory>
#include <vector>

#include "engine/reflect/ClassInfo.h"
#include "scene/spatial/GroundQuad.h"

namespace XFrameWork {

// Quadrilaterals on the ground in a tree of boxes that was built ahead of time, and is read as a stored
// field.
class QuadDataBVHManager {
 public:
  struct Bounds2D {
    static Bounds2D Union(const Bounds2D& a, const Bounds2D& b);
    static Bounds2D FromMinMax(Engine::Vector2 min, Engine::Vector2 max) {
      return {(min + max) / 2.f, max - min};
    }
    Engine::Vector2 Min() const { return center - size / 2.f; }
    Engine::Vector2 Max() const { return center + size / 2.f; }
    // Edges included.
    bool Contains(Engine::Vector2 point) const;
    static void Describe(Engine::Class<Bounds2D>& c);

    Engine::Vector2 center;
    Engine::Vector2 size;
  };

  struct QuadData : GroundQuad {
    QuadData() = default;
    QuadData(int quadId, const GroundQuad& shape, bool enabled)
        : GroundQuad(shape), id(quadId), isEnable(enabled), bounds(Bounds2D::FromMinMax(Min(), Max())) {}
    std::string ToString() const { return LongText(id); }
    std::string ToShortString() const { return ShortText(id); }
    static void Describe(Engine::Class<QuadData>& c);

    int id = 0;
    bool isEnable = false;
    Bounds2D bounds;
  };

  // One without children covers a run of `quadDatas`.
  struct BVHNode {
    static void Describe(Engine::Class<BVHNode>& c);

    Bounds2D bounds;
    std::shared_ptr<BVHNode> left;
    std::shared_ptr<BVHNode> right;
    int quadFirstIndex = 0;
    int quadCount = 0;
  };

  void SetEnable(int id, bool isEnable);
  // The id of the first enabled quad under the point, or -1.
  int QueryPoint(Engine::Vector2 point) const;
  int QueryPoint(Engine::Vector3 point) const { return QueryPoint(point.x, point.z); }
  int QueryPoint(float point_x, float point_z) const { return QueryPoint(Engine::Vector2(point_x, point_z)); }
  // Appends the ids of all of them.
  void QueryPointAll(Engine::Vector2 point, std::vector<int>& result) const {
    Collect(root.get(), point, result);
  }
  void QueryPointAll(Engine::Vector3 point, std::vector<int>& result) const {
    QueryPointAll(point.x, point.z, result);
  }
  void QueryPointAll(float point_x, float point_z, std::vector<int>& result) const {
    QueryPointAll(Engine::Vector2(point_x, point_z), result);
  }

  static void Describe(Engine::Class<QuadDataBVHManager>& c);

  std::shared_ptr<BVHNode> root;
  std::vector<QuadData> quadDatas;

 private:
  void Collect(const BVHNode* node, Engine::Vector2 point, std::vector<int>& result) const;
};

}  // namespace XFrameWork
