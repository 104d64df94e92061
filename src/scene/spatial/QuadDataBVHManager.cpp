/*
 * Finds the quads under a point by descending a stored tree of boxes. Both kinds of query go
 * through Collect, which skips a branch whose box misses the point and tests the exact shapes in
 * the leaves. Leaves refer to quadDatas by index, so its order must keep matching the tree.
 * SetEnable changes a flag that the leaves check, without touching the tree.
 */
#include "scene/spatial/QuadDataBVHManager.h"

#include "engine/script/Class.h"

namespace XFrameWork {

using namespace Engine;

QuadDataBVHManager::Bounds2D QuadDataBVHManager::Bounds2D::Union(const Bounds2D& a, const Bounds2D& b) {
  // Boxes from -1 to 1 and from 3 to 5 give one from -1 to 5, stored as centre 2 and size 6.
  return FromMinMax(glm::min(a.Min(), b.Min()), glm::max(a.Max(), b.Max()));
}

bool QuadDataBVHManager::Bounds2D::Contains(Vector2 point) const {
  return glm::all(glm::lessThanEqual(Min(), point)) && glm::all(glm::lessThanEqual(point, Max()));
}

void QuadDataBVHManager::SetEnable(int id, bool isEnable) {
  const auto found = std::ranges::find(quadDatas, id, &QuadData::id);
  if (found != quadDatas.end()) found->isEnable = isEnable;
}

int QuadDataBVHManager::QueryPoint(Vector2 point) const {
  static std::vector<int> queryCache;
  // The cache is shared by all instances, so it is emptied first and calls must not overlap.
  queryCache.clear();
  QueryPointAll(point, queryCache);
  return queryCache.empty() ? -1 : queryCache.front();
}

void QuadDataBVHManager::Collect(const BVHNode* node, Vector2 point, std::vector<int>& result) const {
  if (!node || !node->bounds.Contains(point)) return;
  // With a child present, the node's own run is ignored; a missing child is caught by the null
  // check.
  if (node->left || node->right) {
    Collect(node->left.get(), point, result);
    Collect(node->right.get(), point, result);
    return;
  }
  for (int offset = 0; offset < node->quadCount; ++offset) {
    const QuadData& quad = At(quadDatas, node->quadFirstIndex + offset);
    if (quad.isEnable && quad.Holds(point)) result.push_back(quad.id);
  }
}

void QuadDataBVHManager::Bounds2D::Describe(Class<Bounds2D>& c) {
  c.Field<&Bounds2D::center>("center", Stored);
  c.Field<&Bounds2D::size>("size", Stored);
}
ENGINE_CLASS(QuadDataBVHManager::Bounds2D);

void QuadDataBVHManager::QuadData::Describe(Class<QuadData>& c) {
  c.Field<&QuadData::id>("id", Stored);
  c.Field<&QuadData::isEnable>("isEnable", Stored);
  c.Field<&QuadData::v0>("v0", Stored);
  c.Field<&QuadData::v1>("v1", Stored);
  c.Field<&QuadData::v2>("v2", Stored);
  c.Field<&QuadData::v3>("v3", Stored);
  c.Field<&QuadData::bounds>("bounds", Stored);
}
ENGINE_CLASS(QuadDataBVHManager::QuadData);

void QuadDataBVHManager::BVHNode::Describe(Class<BVHNode>& c) {
  c.Field<&BVHNode::bounds>("bounds", Stored);
  c.Field<&BVHNode::left>("left", Stored);
  c.Field<&BVHNode::right>("right", Stored);
  c.Field<&BVHNode::quadFirstIndex>("quadFirstIndex", Stored);
  c.Field<&BVHNode::quadCount>("quadCount", Stored);
}
ENGINE_CLASS(QuadDataBVHManager::BVHNode);

void QuadDataBVHManager::Describe(Class<QuadDataBVHManager>& c) {
  c.Field<&QuadDataBVHManager::root>("root", Stored);
  c.Field<&QuadDataBVHManager::quadDatas>("quadDatas", Stored);
}
ENGINE_CLASS(QuadDataBVHManager);

}  // namespace XFrameWork
