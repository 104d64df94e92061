/*
 * Places box and polygon colliders in a scene and checks what rays and points find, from C++ and
 * from Lua. Colliders are moved, resized, switched off and destroyed between queries with no frame
 * run, so each query must see the scene as it stands at that moment.
 */
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics2D.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;

class PhysicsTest : public Testing::EngineTest {
 protected:
  Handle<Transform> Box(std::string name, Vector3 position) {
    const Handle<Transform> transform = Spawn<BoxCollider>(std::move(name))->GetTransform();
    transform->SetPosition(position);
    return transform;
  }

  static std::string Hits(Ray ray, float maxDistance = kInfinity,
                          LayerMask layers = Physics::kDefaultLayers) {
    std::string names;
    for (const RaycastHit& hit : Physics::RaycastAll(ray, maxDistance, layers)) names += hit.collider->Name();
    return names;
  }
};

TEST_F(PhysicsTest, RaysFindEnabledCollidersNearestFirst) {
  // Boxes are one unit wide, so b reaches from x 0 to 1 and a ray along x 0 just grazes it.
  const auto c = Box("c", {0, 0, 9}), a = Box("a", {0, 0, 3}), b = Box("b", {0.5f, 0, 6});
  EXPECT_EQ(Hits({{}, {0, 0, 20}}), "abc");
  // The front of b lies at 6 - 0.5 = 5.5, so the limit itself still counts.
  EXPECT_EQ(Hits({}, 5.5f), "ab");
  // A ray that starts inside a box does not report that box.
  EXPECT_EQ(Hits({{0, 0, 3}}), "bc");
  EXPECT_EQ(Hits({{0, 0, 3}, {}}), "");
  EXPECT_EQ(Hits({{NAN, 0, 0}}), "");
  EXPECT_EQ(Eval("local hit = Engine.Physics.Raycast({origin = {x=0, y=0, z=0}, direction = {x=0, y=0, z=2}})"
                 "return hit.sceneObject.name, hit.distance, hit.normal.z"),
            "a 2.5 -1");

  a->GetSceneObject()->SetLayer(2);
  EXPECT_EQ(Hits({}), "bc");
  EXPECT_EQ(Hits({}, kInfinity, 1 << 2), "a");
  // Now b starts at x 0.1 and is missed; with a width of 2 it starts at -0.4 and is hit again.
  b->SetPosition({0.6f, 0, 6});
  EXPECT_EQ(Hits({}), "c");
  b->GetComponent<BoxCollider>()->SetSize({2, 1, 1});
  c->GetSceneObject()->SetActive(false);
  EXPECT_EQ(Hits({}), "b");
  DestroyNow(b->GetSceneObject());
  c->GetSceneObject()->SetActive(true);
  EXPECT_EQ(Hits({}), "c");
}

TEST_F(PhysicsTest, BoxesTurnMirrorAndFlattenWithTheirObjects) {
  const auto box = Box("a", {0, 0, 5});
  box->SetEulerAngles({0, 0, 45});
  // Turned by 45 degrees, the box reaches about 0.707 along x but only 0.5 along the diagonal,
  // where (0.45, 0.45) lies 0.636 out.
  EXPECT_EQ(Hits({{0.65f, 0, 0}}), "a");
  EXPECT_EQ(Hits({{0.45f, 0.45f, 0}}), "");

  box->SetEulerAngles({});
  // The negative and zero scales leave a flat sheet at y 0, from x -5 to 5 and z 0 to 10, which
  // still needs a proper normal.
  box->SetLocalScale({-10, 0, 10});
  const auto hit = Physics::Raycast({{4, 3, 5}, -kUp});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->point, Vector3(4, 0, 5));
  EXPECT_EQ(hit->normal, kUp);
}

TEST_F(PhysicsTest, OutlinesAnswerPointsAndRays) {
  const auto notch = Spawn<PolygonCollider2D>("notch");
  // The outline dips to (2, 1) between two peaks, so the local point (2, 0.5) is inside and (2, 3)
  // is in the gap.
  notch->points = {{0, 0}, {4, 0}, {4, 4}, {2, 1}, {0, 4}};
  notch->GetTransform()->SetPosition({10, 0, 2});
  EXPECT_TRUE(notch->OverlapPoint({12, 0.5f}));
  EXPECT_FALSE(notch->OverlapPoint({12, 3}));
  EXPECT_EQ(notch->WorldBounds(), Bounds::FromMinMax({10, 0, 2}, {14, 4, 2}));
  EXPECT_EQ(Physics2D::Raycast({0, 2}, {3, 0})->distance, 10);
  EXPECT_FALSE(Physics2D::Raycast({0, 2}, {3, 0}, 9));
  EXPECT_FALSE(Physics2D::Raycast({0, 2}, {}));

  const auto nearer = Spawn<BoxCollider2D>("box");
  nearer->offset = {12, 0.5f};
  // A zero direction asks what lies at the point itself. Both colliders cover it, and the box wins
  // over the notch, which sits at z 2.
  EXPECT_EQ(Physics2D::Raycast({12, 0.5f}, {})->collider, nearer);
  nearer->SetEnabled(false);
  EXPECT_EQ(Eval("return Engine.Physics2D.Raycast({x=12, y=0.5}, {x=0, y=0}).sceneObject.name"), "notch");
}

}  // namespace
