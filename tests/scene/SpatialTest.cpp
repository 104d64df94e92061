/*
 * Checks three ways of asking what lies at a place on the ground: tracked points, registered
 * quads, and a quad tree read from JSON. Points and quads are kept in static state, so the tests
 * depend on the ids and counts they build up themselves. The expected lists also pin the order of
 * the hits.
 */
#include "engine/reflect/Json.h"
#include "scene/spatial/DynamicField.h"
#include "scene/spatial/QuadDataBVHManager.h"
#include "scene/spatial/QuadDataManager.h"
#include "support/EngineTest.h"

namespace XFrameWork {
namespace {

using namespace Engine;
using Spatial = Testing::EngineTest;
using List = std::vector<int>;

TEST_F(Spatial, PointsAreFoundInCirclesQuadsAndBoxes) {
  const Handle<Transform> walker = SceneObject::New()->GetTransform();
  const int center = DynamicField::Add(*walker), onEdge = DynamicField::Add(-3, 4),
            corner = DynamicField::Add(5, 5);
  EXPECT_EQ(DynamicField::QueryCircle(center, 5), (List{onEdge, center}));
  // The diamond's edge satisfies |x|/6 + |y|/8 = 1, and (-3, 4) gives 0.5 + 0.5, so a point on the
  // border counts as inside.
  EXPECT_EQ(DynamicField::QueryQuad({-6, 0}, {0, 8}, {6, 0}, {0, -8}), (List{onEdge, center}));
  DynamicField::Ids ids;
  // The order is min x, max x, min y, max y. This box overlaps the area the points span but holds
  // none, which gives an empty list; the next lies beyond them all and leaves no list.
  DynamicField::QueryAABB(-1, 1, 4, 5, ids);
  EXPECT_EQ(ids, List());
  DynamicField::QueryAABB(-1, 1, 8, 9, ids);
  EXPECT_FALSE(ids);
  walker->SetPosition({6, 0, 5});
  EXPECT_EQ(DynamicField::UpdateAndQueryCircle(center, 1), (List{corner, center}));
  DynamicField::Remove(center);
  EXPECT_FALSE(DynamicField::QueryCircle(center, 5));
  DynamicField::Clear();
}

TEST_F(Spatial, AFullCellRefusesTheEleventhQuad) {
  QuadDataManager::Init();
  for (int id = 0; id < 11; ++id) QuadDataManager::RegisterQuadData({1, 3}, {3, 5}, {5, 3}, {3, 1}, {});
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::EndsWith("Size(4.000 x 4.000)\n  UserData: null")));
  EXPECT_TRUE(QuadDataManager::IsPositionOnAnyQuad({3, 0.5f, 3}));
  EXPECT_FALSE(QuadDataManager::IsPositionOnAnyQuad({3, 0.6f, 3}));
  // (1, 1) is a corner of the bounding box but outside the diamond, as |1 - 3| + |1 - 3| = 4
  // exceeds 2.
  EXPECT_FALSE(QuadDataManager::IsPositionOnAnyQuad({1, 0, 1}));
  for (int id = 0; id < 12; ++id) EXPECT_EQ(QuadDataManager::UnregisterQuad(id), id < 10);
  EXPECT_FALSE(QuadDataManager::IsPositionOnAnyQuad({3, 0, 3}));
}

TEST_F(Spatial, AStoredTreeAnswersWithEnabledQuadsInItsOrder) {
  QuadDataBVHManager tree;
  EXPECT_EQ(tree.QueryPoint(1, 1), -1);
  const std::string box = R"("bounds": {"center": [1, 1], "size": [2, 2]})";
  const std::string quad = R"("isEnable": true, "v0": [0, 0], "v1": [0, 2], "v2": [2, 2], "v3": [2, 0]})";
  // The left leaf starts at index 1, id 8, and the right one at the default 0, id 7, so 8 comes
  // first.
  const JsonDocument json(R"({"root": {)" + box + R"(, "left": {)" + box +
                          R"(, "quadFirstIndex": 1, "quadCount": 1}, "right": {)" + box +
                          R"(, "quadCount": 1}}, "quadDatas": [{"id": 7, )" + quad + R"(, {"id": 8, )" +
                          quad + "]}");
  JsonContext context;
  ReadJson(tree, json.Root(), context);
  List all{1};
  tree.QueryPointAll(Vector3(1, 9, 0.5f), all);
  EXPECT_EQ(all, (List{1, 8, 7}));
  tree.SetEnable(8, false);
  EXPECT_EQ(tree.QueryPoint(1, 0.5f), 7);
  EXPECT_EQ(tree.QueryPoint(3, 1), -1);
}

}  // namespace
}  // namespace XFrameWork
