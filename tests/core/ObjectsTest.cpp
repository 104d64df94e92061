/*
 * Checks the helpers for scene objects, transforms and ground shapes, along with the singleton
 * component. The fixture builds one small tree in Lua, and the tests search, move, clone and
 * destroy parts of it. Cases within a test share that tree, so a later case starts from what the
 * earlier ones left. The ground tests compare the special shape checks with the general polygon
 * test over a grid of points.
 */
#include "CoreTest.h"
#include "core/objects/MonoSingleton.h"
#include "core/objects/ZeltoExtensions.h"
#include "engine/script/Class.h"

namespace XFrameWork {

// Writes one letter for each life cycle call, so a test can read the order of calls across
// instances.
class Keeper : public MonoSingleton<Keeper> {
 public:
  // Shared by the instances and kept after they are gone. Other tests add keepers too, so a test
  // must clear it before it counts on its content.
  static inline std::string steps;

 private:
  void Init() override { steps += 'i'; }
  void Loop() override { steps += 'l'; }
  void Uninit() override { steps += 'u'; }
};
ENGINE_CLASS(Keeper);

namespace {

using namespace Engine;
using namespace testing;
using Z = ZeltoExtensions;

// The tree is Top/A with the children B and C, and B has a child C of its own, so the name C
// occurs at two depths. round() adds 0 so that a negative zero does not print as -0.
class Objects : public Testing::CoreTest {
 protected:
  Objects() {
    Eval(R"(Z, U = ZeltoExtensions, XUtility
      top = U.NewGameObject('Top') a = U.NewGameObject('A', top) b = U.NewGameObject('B', a)
      deep = U.NewGameObject('C', b) c = U.NewGameObject('C', a.transform)
      function round(...) local t = {...} for i, v in ipairs(t) do t[i] = XMath.Float45dot(v, 2) + 0 end return unpack(t) end)");
  }
};

TEST_F(Objects, SearchesGoBreadthFirst) {
  // A path leaves out the root it is relative to, unless that is the transform itself, which gives
  // the full path. Breadth first finds the upper C before the deeper one, and the list from
  // GetChildren includes the start: A, B, C, B/C. With true the keys are short names, so the
  // deeper C replaces the upper one.
  ExpectResults(
      {{"Z.GetTransformPath(deep.transform, nil), Z.GetTransformPath(deep.transform, a.transform), "
        "b.transform:GetTransformPath(b.transform)",
        "Top/A/B/C B/C Top/A/B"},
       {"Z.FindByShortName(top.transform, 'C') == c.transform, Z.FindByShortName(top.transform, 'Top') == "
        "nil",
        "true true"},
       {"local t = {} Z.GetChildren(a.transform, t) return #t, t[3] == c.transform", "4 true"},
       {"local t = {} Z.GetChildren(a.transform, t, false) return t['Top/A'].name, t['B/C'] == "
        "deep.transform",
        "A true"},
       {"local t = {} Z.GetChildren(a.transform, t, true) return t.C == deep.transform", "true"},
       {"Z.SetLayer(a, 5, true) Z.SetLayer(top, 2, false) return top.layer, a.layer, deep.layer", "2 5 5"},
       {"Z.GetRoot(deep.transform).name, Z.GetRoot(nil) == nil", "Top true"},
       {"Z.AddUniqueComponent(b, 'XFrameWork.Keeper') == Z.AddUniqueComponent(b.transform, "
        "'XFrameWork.Keeper')",
        "true"},
       {"Z.GetComponentInPath(top, 'A/B', 'XFrameWork.Keeper').name, Z.GetComponentInPath(top, 'B', "
        "'Engine.Transform') == nil",
        "B true"}});
  // Only the table keyed by short names logs a clash. With path keys, as below, two siblings of
  // the same name are an error.
  EXPECT_THAT(
      TakeErrors(),
      ElementsAre(FromScript(
          "ZeltoExtension_Transform.GetChildren Has Same Name, Handling: C, Found:C Replace By B/C")));
  ExpectErrors({{"c.name = 'B' Z.GetChildren(a.transform, {}, false)", "'B' is already present"}});
}

TEST_F(Objects, ComponentsAreCollectedDepthFirst) {
  const Handle<Transform> a = SceneObject::Find("A")->GetTransform();
  // Reused for the three searches, and each result must hold no entries from the one before.
  std::vector<Handle<Transform>> found;
  EXPECT_THAT(Z::GetComponentsInChildrenDFS(a, false, found),
              ElementsAre(a, a->Find("B"), a->Find("B/C"), a->Find("C")));
  // An inactive object hides its whole branch, even when the search starts at that object.
  Eval("b:SetActive(false)");
  EXPECT_THAT(Z::GetComponentsInChildrenDFS(a, false, found), ElementsAre(a, a->Find("C")));
  EXPECT_THAT(Z::GetComponentsInChildrenDFS(a->Find("B"), false, found), IsEmpty());
  EXPECT_EQ(Z::AddUniqueComponent<Transform>(*a), Z::GetComponentInPath<Transform>(*a->Root(), "A"));
}

TEST_F(Objects, TransformValuesCrossAsNumbers) {
  Eval(
      "t = a.transform Z.SetLocalPositionAndEulerAngle(top.transform, 1, 2, 3, 0, 90, 0) "
      "Z.SetLocalScale(top.transform, 2, 2, 2)");
  // Top scales (0, 0, 1) to (0, 0, 2), its quarter turn makes that (2, 0, 0), and adding (1, 2, 3)
  // gives (3, 2, 3). In the same way 45 - 90 degrees reads as 315, and a world scale of 4 needs a
  // local 2. Under a parent of scale 0 the local scale becomes 0 instead of a division by zero.
  ExpectResults(
      {{"Z.SetLocalPosition(t, 0, 0, 1) return round(Z.GetWorldPosition(t))", "3 2 3"},
       {"Z.SetWorldPositionAndEulerAngles(t, 1, 4, 3, 0, 45, 0) return round(Z.GetLocalEulerAngles(t))",
        "0 315 0"},
       {"Z.SetWorldScale(t, 1, 4, 1) return round(Z.GetLocalScale(t))", "0.5 2 0.5"},
       {"Z.SetWorldQuaternion(t, 1, 0, 0, 0) return round(Z.GetWorldQuaternion(t))", "1 0 0 0"},
       {"Z.ResetWorld(t, true) return round(Z.GetWorldScale(t))", "1 1 1"},
       {"Z.SetLocalScale(top.transform, 0, 0, 0) Z.SetWorldScale(t, 1, 1, 1) return Z.GetLocalScale(t)",
        "0 0 0"}});
}

TEST_F(Objects, AWorldPositionHoldsUnderSkewedAndFlattenedParents) {
  // The turned A under an unevenly scaled Top gives a skewed space, which a rotation and a scale
  // alone cannot undo.
  Eval("Z.SetLocalPositionAndEulerAngle(a.transform, 1, 2, 3, 20, 30, 40) t = deep.transform");
  const std::string place = "Z.SetWorldPosition(t, 4, 5, 6) return round(Z.GetWorldPosition(t))";
  // With a y scale of 0 no local position can reach the height 5, so y stays 0 while x and z must
  // still be met.
  ExpectResults({{"Z.SetLocalScale(top.transform, 2, -3, 0.5) " + place, "4 5 6"},
                 {"Z.SetLocalScale(top.transform, 2, 0, 1) " + place, "4 0 6"}});
}

TEST_F(Objects, AreMadeClonedAndDestroyed) {
  Eval(
      "Z.SetLocalPosition(top.transform, 5, 5, 5) Z.SetLocalScale(top.transform, 2, 2, 2) "
      "Z.SetLocalPosition(b.transform, 1, 2, 3)");
  // A new object starts at its parent's place. A clone keeps its local values and its children,
  // and cloning nil still gives an object under the parent. The children of A are still counted
  // here because their destruction waits for the frame below.
  ExpectResults({{"Z.GetWorldPosition(U.NewGameObject('New', top).transform)", "5 5 5"},
                 {"local t = U.CloneGameObject(b, top).transform return t.path, t.childCount, "
                  "t.localScale.x, Z.GetLocalPosition(t)",
                  "Top/B 1 1 1 2 3"},
                 {"U.CloneGameObject(nil, top).transform.parent.name", "Top"},
                 {"U.Destroy(nil) U.DestroyAllChild(a, false) return a.transform.childCount", "2"}});
  RunFrames();
  // The immediate variant takes effect within the call, with no frame in between.
  ExpectResults(
      {{"a.transform.childCount", "0"},
       {"U.DestroyAllChildImmediate(top) return top.transform.childCount, Engine.IsValid(a)", "0 false"}});
}

TEST_F(Objects, AMonoSingletonIsMadeOnceAndForgottenWithAnyOfItsKind) {
  Keeper::steps.clear();
  const Handle<Keeper> made = Keeper::Instance();
  EXPECT_EQ(made->Name(), "XFrameWork.Keeper");
  EXPECT_EQ(made->GetSceneObject()->Scene(), SceneObject::kKeptScene);
  const Handle<Keeper> second = Spawn<Keeper>("Second");
  EXPECT_EQ(Keeper::Instance(), made);
  Destroy(second);
  RunFrames();
  // Both keepers are initialised, both loop once in the frame, and only then is the second one
  // uninitialised. So destruction comes after the loop of that frame.
  EXPECT_EQ(Keeper::steps, "iillu");
  // Only the component was destroyed, and its scene object has gone with it.
  EXPECT_FALSE(SceneObject::Find("Second"));
  EXPECT_EQ(Keeper::Instance(), made);
}

TEST(FastRemove, MovesTheLastElementIntoTheGap) {
  std::vector<std::string> list{"a", "b", "c"};
  // Turns a, b, c into c, b. The next removal hits the last element, which has nothing to move.
  EXPECT_EQ(Z::FastRemove(list, 0), "a");
  EXPECT_EQ(Z::FastRemove(list, 1), "b");
  EXPECT_THAT(list, ElementsAre("c"));
  EXPECT_THAT([&] { Z::FastRemove(list, -1); },
              ThrowsMessage<RangeError>(StrEq("list out of size count:1 index:-1")));
  std::array array{1, 2, 3, 4};
  // Only the first three elements count as used: the 3 moves to the front, its old slot keeps its
  // value, and the 4 is not touched.
  Z::FastRemove(array, 0, 3);
  EXPECT_THAT(array, ElementsAre(3, 2, 3, 4));
  EXPECT_THAT([&] { Z::FastRemove(array, 3, 3); },
              ThrowsMessage<RangeError>(StrEq("array out of size count:3 index:3")));
}

TEST(GroundTests, QuadsAndTrianglesAgreeWithThePolygonTestEverywhere) {
  // Corners are x and z on the ground, and heights are ignored. The concave shape has a notch at
  // (2, 1), so the point (2, 0) is outside although it lies on the line between two corners.
  const Z::Polygon convex{{0, 0}, {4, 0}, {4, 4}, {0, 4}}, concave{{2, 1}, {4, 0}, {2, 4}, {0, 0}};
  EXPECT_EQ(Z::PositionPolygonRelation({1, 9, 1.5f}, concave), 1);
  EXPECT_EQ(Z::PositionPolygonRelation({3, 9, 2}, concave), 0);
  EXPECT_EQ(Z::PositionPolygonRelation({2, 9, 0}, concave), -1);
  // Fewer than three corners enclose nothing, so even a point on a corner is outside.
  EXPECT_EQ(Z::PositionPolygonRelation({0, 0, 0}, {{0, 0}, {1, 1}}), -1);
  for (const bool isConvex : {true, false}) {
    for (Z::Polygon v = isConvex ? convex : concave; [[maybe_unused]] const int winding : {0, 1}) {
      // Reverses the winding while the first and third corner stay. The first pass therefore runs
      // reversed and the second runs in the original order.
      std::swap(v[1], v[3]);
      for (int cell = 0; cell < 13 * 13; ++cell) {
        // The grid runs from -1 to 5 in steps of 0.5, so it hits corners, edges, the inside and
        // the surroundings of both shapes.
        const Vector3 p(cell % 13 * 0.5f - 1, 7, cell / 13 * 0.5f - 1);
        SCOPED_TRACE(ToText(p));
        // The "On" checks include the inside and the "In" checks leave out the edge, so the two
        // flags add up to 1 inside, 0 on the edge and -1 outside, like the polygon test.
        const auto relation = [](bool in, bool on) { return in + on - 1; };
        const int quad = Z::PositionPolygonRelation(p, v);
        ASSERT_EQ(relation(Z::IsPositionInAnyQuad(p, v[0], v[1], v[2], v[3]),
                           Z::IsPositionOnAnyQuad(p, v[0], v[1], v[2], v[3])),
                  quad);
        ASSERT_EQ(relation(Z::IsPositionInTriangle(p, v[0], v[1], v[2]),
                           Z::IsPositionOnTriangle(p, v[0], v[1], v[2])),
                  Z::PositionPolygonRelation(p, {v[0], v[1], v[2]}));
        if (!isConvex) continue;
        ASSERT_EQ(relation(Z::IsPositionInConvexQuad(p, v[0], v[1], v[2], v[3]),
                           Z::IsPositionOnConvexQuad(p, v[0], v[1], v[2], v[3])),
                  quad);
      }
    }
  }
}

TEST_F(Objects, DirectedShapesStartAtTheirCentre) {
  // Moves the shapes away from the origin, varies the height with x and tilts a forward vector
  // that is not of length 1, none of which may affect the result. A '!' would mark a point that is
  // inside but not on the shape.
  Eval(R"(local function at(x, z) return {x = x + 10, y = x, z = z} end
    function probe(shape, size1, size2, ...)
      local marks, points = '', {...}
      for i = 1, #points, 2 do
        top.transform.position = at(points[i], points[i + 1])
        local forward = {x = 0, y = 5, z = 3}
        local inside = Z['IsPositionIn' .. shape](top.transform, at(0, 0), forward, size1, size2)
        local on = Z['IsPositionOn' .. shape](top.transform.position, at(0, 0), forward, size1, size2)
        marks = marks .. (inside and on and 'i' or on and 'o' or inside and '!' or '-')
      end
      return marks
    end)");
  // The sector opens 50 degrees to each side: (1, 1) lies at 45 and is inside, (1, 0.5) at about
  // 63 and is not. The rectangle reaches 4 ahead and 1 to each side. The capsule's axis runs from
  // 0 to 4 with radius 1, so (0, 5) is on its edge, while (0.9, 4.9) is about 1.27 from the axis
  // end and lies outside.
  ExpectResults({{"probe('Sector', 2, 100, 0,0, 1,1, 0,2, 0,-2, 1,0.5, 0,2.1)", "oio---"},
                 {"probe('Rectangle', 4, 2, 0,0, 0.5,3, -1,2, 0,4, 0,-0.1, 1.1,2)", "oioo--"},
                 {"probe('Capsule', 1, 4, 0,-0.5, 0,5, 1,2, 0.9,2, 0.9,4.9, 0,-1.1)", "iooi--"}});
}

}  // namespace
}  // namespace XFrameWork
