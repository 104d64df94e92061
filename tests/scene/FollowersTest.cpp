/*
 * Drives follow, sorting and camera-event components through script chunks and direct calls, runs
 * frames, and compares the resulting positions, sorting values and pixels. The fixture publishes
 * its follower and target to scripts, so a test can set up a follow in a script and check the same
 * objects through its handles. Some effects come with the call and others with the next frame, so
 * the place of RunFrames between two expectations is part of what is tested. The closing test
 * draws two overlapping sprites to show that axis and layer settings reach the picture.
 */
#include "engine/gfx/CameraBrain.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Template.h"
#include "scene/cameras/TileMapCustomAxis.h"
#include "scene/cameras/XCameraBrainEvent.h"
#include "scene/cameras/XFollowObject.h"
#include "scene/layers/XRendererLayer.h"
#include "support/PixelTest.h"
#include "support/UITest.h"

namespace XFrameWork {
namespace {

using namespace Engine;

// Compares world positions unless isLocal is set; the two differ as soon as the parent has been
// moved. Up to 0.002 units of float error are accepted.
testing::AssertionResult IsAt(const Handle<Transform>& transform, Vector3 expected, bool isLocal = false) {
  const Vector3 actual = isLocal ? transform->LocalPosition() : transform->Position();
  if (glm::distance(actual, expected) < 0.002f) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "it is " << TupleText(&actual.x, 3, 4);
}

// The screen is 540 by 960; the main camera looks along +z and shows 50 pixels to a unit.
class Followers : public Testing::UITest {
 public:
  // The handles declared below are initialised before this body runs, so they can be configured
  // and exposed here. The orthographic size is half the view's height: 960 pixels over 2 * 9.6
  // units gives the 50 pixels to a unit.
  Followers() {
    camera->GetSceneObject()->SetTag("MainCamera");
    camera->orthographic = true;
    camera->orthographicSize = 9.6f;
    camera->GetTransform()->SetPosition({0, 0, -10});
    Expose("follower", follower);
    Expose("target", target);
  }

  // Looks straight down on the ground plane, from y = 10.
  void LookDown() {
    camera->GetTransform()->SetPosition({0, 10, 0});
    camera->GetTransform()->SetEulerAngles({90, 0, 0});
  }

  // An object with one component from a template, which scripts know as `c`.
  Handle<Transform> Make(std::string type) {
    const std::string json = R"({"components": [{"$type": ")" + type + R"("}]})";
    const Handle<SceneObject> object = Template::Instantiate(*Template::Parse(json, "test"));
    // The template's component is taken to be the last on the object. Another call binds `c` anew,
    // so scripts then no longer reach the earlier component by that name.
    Expose("c", Handle<Component>(object->ComponentsInPlace().back()));
    return object->GetTransform();
  }

  // The size is the full extent around the centre: a box of height 1 at y = -0.5 has its top face
  // at y = 0.
  Handle<BoxCollider> AddBox(std::string name, Vector3 center, Vector3 size) {
    const Handle<BoxCollider> box = Spawn<BoxCollider>(std::move(name));
    box->GetTransform()->SetPosition(center);
    box->SetSize(size);
    return box;
  }

  Handle<Camera> camera = Spawn<Camera>("Camera");
  Handle<XFollowObject> follower = Spawn<XFollowObject>("Follower");
  Handle<Transform> target = SceneObject::New("Target")->GetTransform();
};

TEST_F(Followers, AWorldFollowIsPlacedAtOnceAndClampedFromTheNextFrame) {
  target->SetPosition({1, 2, 3});
  Eval(R"(
    follower:SetLimit(true, {x = -1, y = -1, z = -1}, {x = 1, y = 1, z = 1})
    follower:SetFollow(target, {x = 0, y = 1, z = 0})
  )");
  // SetFollow has already placed the follower, without regard to the limits: (1, 2, 3) plus the
  // offset (0, 1, 0). The next frame clamps each axis to the range from -1 to 1, which gives (1,
  // 1, 1).
  EXPECT_TRUE(IsAt(follower->GetTransform(), {1, 3, 3}));
  RunFrames();
  EXPECT_TRUE(IsAt(follower->GetTransform(), {1, 1, 1}));
  EXPECT_EQ(Eval("return follower.Target == target, follower.OffsetPos.y, follower.maxLimit.x"), "true 1 1");

  // With the follow disabled the target's move is ignored. Once enabled again, the follower goes
  // to (-5, 0, 0) plus the offset it kept, and x = -5 shows that the old limits no longer apply.
  Eval("follower:SetEnableFollow(false); follower.isLimitBounds = false");
  target->SetPosition({-5, 0, 0});
  RunFrames();
  EXPECT_TRUE(IsAt(follower->GetTransform(), {1, 1, 1}));
  Eval("follower:SetEnableFollow(true)");
  RunFrames();
  EXPECT_TRUE(IsAt(follower->GetTransform(), {-5, 1, 0}));

  // A destroyed target leaves the follower where it is.
  Destroy(target->GetSceneObject());
  RunFrames(2);
  EXPECT_TRUE(IsAt(follower->GetTransform(), {-5, 1, 0}));
}

TEST_F(Followers, AUIFollowWritesThePointOnTheRectanglesPlaneAsTheLocalPosition) {
  const Handle<RectTransform> rect = Testing::AddRect(*canvas, {0, 0, 540, 960});
  follower->GetTransform()->SetParent(SceneObject::New("Holder")->GetTransform());
  follower->GetTransform()->Parent()->SetPosition({100, 0, 0});
  Expose("camera", camera);
  Expose("rect", rect);
  target->SetPosition({1, 2, 0});
  // Without a UI camera the canvas is an overlay, whose world units are pixels.
  Eval("follower:SetUIFollow(target, camera, {x = 0, y = 1, z = 0}, rect, nil, {x = 0, y = 10, z = 0})");
  RunFrames();
  // The target plus its offset is (1, 3, 0), which shows at pixel (270 + 50, 480 + 150) = (320,
  // 630); the last offset raises y to 640. As this is written as the local position, the holder's
  // 100 is added to x in world space.
  EXPECT_TRUE(IsAt(follower->GetTransform(), {320, 640, 0}, true));
  EXPECT_TRUE(IsAt(follower->GetTransform(), {420, 640, 0}));
}

TEST_F(Followers, AMapFollowKeepsToTheNamedGroundUnderThePointItFound) {
  LookDown();
  AddBox("Roof", {0, 3.5f, 0}, {100, 1, 100});
  const Handle<BoxCollider> ground = AddBox("Ground", {0, -0.5f, 0}, {100, 1, 100});
  follower->GetTransform()->SetPosition({3, 5, 4});

  // No collider is called Lake, so the mode changes to Map but the follower stays where it was
  // put.
  Eval("follower:SetMapFollow('Lake', {x = 0, y = 1, z = 0})");
  RunFrames();
  EXPECT_EQ(follower->_followMode, CFollowObjectMode::Map);
  EXPECT_TRUE(IsAt(follower->GetTransform(), {3, 5, 4}));

  // The roof is nearer, but only the ground has the name.
  Eval("follower:SetMapFollow('Ground', {x = 0, y = 1, z = 0})");
  // The ground is looked up during the call, before a frame has run.
  EXPECT_TRUE(IsAt(follower->_mapTrans, {0, -0.5f, 0}));
  RunFrames();
  // The view ray through (3, 5, 4) runs straight down, passes the roof and meets the ground's top
  // at (3, 0, 4); the offset adds 1 to y. When the ground then moves by 2 along x, the follower
  // goes with it, from x = 3 to 5.
  EXPECT_TRUE(IsAt(follower->GetTransform(), {3, 1, 4}));
  ground->GetTransform()->SetPosition({2, -0.5f, 0});
  RunFrames();
  EXPECT_TRUE(IsAt(follower->GetTransform(), {5, 1, 4}));

  // Seen along the ground, the view ray never meets it.
  camera->GetTransform()->SetPosition({0, 0, -10});
  camera->GetTransform()->SetEulerAngles({0, 0, 0});
  RunFrames();
  EXPECT_TRUE(IsAt(follower->GetTransform(), {5, 1, 4}));
}

TEST_F(Followers, ARendererLayerSetsWhatItGatheredAndAnOrderOnlyWhenItChanged) {
  const Handle<Transform> layer = Make("XRendererLayer");
  const auto sprite = Spawn<SpriteRenderer>("Sprite", layer);
  const auto mesh = Spawn<MeshRenderer>("Mesh", sprite->GetTransform());
  mesh->GetSceneObject()->SetActive(false);
  // The mesh is an inactive grandchild of the layer, so gathering has to go deeper than direct
  // children and include inactive objects.
  Eval("c.sortingLayerName = 'Background'; c.sortingOrder = 4; c:UpdateLayer()");
  EXPECT_EQ(sprite->SortingLayerName(), "Background");
  EXPECT_EQ(mesh->SortingLayerName(), "Background");
  EXPECT_EQ(mesh->sortingOrder, 4);

  const auto late = Spawn<SpriteRenderer>("Late", layer);
  // The order is 4 already, so the layer does not become dirty and the update writes nothing. For
  // the same reason the 0 given to the sprite directly below survives a second round.
  Eval("c:SetRendererOrder(4); c:UpdateRenderersOrder()");
  EXPECT_EQ(Eval("return c.isDirty"), "false");
  sprite->sortingOrder = 0;
  Eval("c:SetRendererOrder(4); c:UpdateRenderersOrder()");
  EXPECT_EQ(sprite->sortingOrder, 0);
  Eval("c:SetRendererOrder(-2); c:UpdateRenderersOrder()");
  EXPECT_EQ(sprite->sortingOrder, -2);
  // Late was added after the renderers were gathered, and a changed order does not gather them
  // again.
  EXPECT_EQ(late->sortingOrder, 0);
}

TEST_F(Followers, BrainEventsReachScriptListenersUntilTheSameFunctionIsRemoved) {
  const Handle<Transform> eye = Make("XCameraBrainEvent");
  eye->GetSceneObject()->AddComponent<Camera>();
  eye->GetSceneObject()->AddComponent<CameraBrain>();
  const Handle<VirtualCamera> first = Spawn<VirtualCamera>("First");
  // First goes live here, before there are listeners, so its own activation is not recorded.
  RunFrames();
  // The names cuts, activations and onCut are globals because later Eval calls read them.
  // RemoveCutEvent also needs the very function that was added, hence onCut has a name.
  Eval(R"(
    cuts, activations = 0, {}
    onCut = function(brain) cuts = cuts + 1 end
    c:AddCutEvent(onCut)
    c:AddActivatedEvent(function(incoming, outgoing)
      activations[#activations + 1] = incoming.name .. "<" .. outgoing.name
    end)
  )");
  // Second has the same priority as First, and the newer camera takes over.
  const Handle<VirtualCamera> second = Spawn<VirtualCamera>("Second");
  RunFrames();
  EXPECT_EQ(Eval("return cuts, activations[1]"), "1 Second<First");
  // The fresh empty function matches no listener. With onCut gone, the switch back to First is
  // still recorded as an activation, while cuts stays at 1.
  Eval("c:RemoveCutEvent(function() end); c:RemoveCutEvent(onCut)");
  second->priority = 0;
  RunFrames();
  EXPECT_EQ(Eval("return cuts, activations[2]"), "1 First<Second");
  Eval("c:RemoveAllListeners()");
  second->priority = 20;
  RunFrames();
  EXPECT_EQ(Eval("return #activations"), "2");

  // Without a brain every call does nothing.
  Make("XCameraBrainEvent");
  RunFrames();
  EXPECT_EQ(Eval("c:AddCutEvent(onCut); c:RemoveAllListeners(); return cuts"), "1");
}

TEST_F(Followers, TheSortAxisSetBeforeTheStartIsAppliedThen) {
  const auto axis = camera->GetSceneObject()->AddComponent<TileMapCustomAxis>();
  // Before its start the component only keeps the axis, and the camera still sorts by default
  // until a frame has run. SetDefaultAxis, called after the start, reaches the camera at once.
  axis->SetCustomAxis(0, 1, 0);
  EXPECT_EQ(camera->transparencySortMode, Camera::SortMode::Default);
  RunFrames();
  EXPECT_EQ(camera->transparencySortMode, Camera::SortMode::CustomAxis);
  EXPECT_EQ(camera->transparencySortAxis, Vector3(0, 1, 0));
  axis->SetDefaultAxis();
  EXPECT_EQ(camera->transparencySortMode, Camera::SortMode::Default);
  EXPECT_EQ(camera->transparencySortAxis, Vector3(0, 0, 1));
}

using Sorting = Testing::PixelTest;

// Two sprites that overlap: the higher one is nearer the camera, but a sort along y puts it behind, and a
// renderer layer lifts it in front again.
TEST_F(Sorting, ACustomAxisAndARendererLayerDecideWhichSpriteIsInFront) {
  using Testing::IsColor;
  // The sprites share the rows from 24 to 40, so row 32 shows which is in front, while row 8
  // belongs to the low one alone.
  const auto low = AddSprite({0, 0, 64, 40}, Testing::kRed, 0);
  const auto high = AddSprite({0, 24, 64, 40}, Testing::kGreen, -1);
  DrawFrame();
  EXPECT_THAT(Pixel(8, 32), IsColor(Testing::kGreen));
  camera->GetSceneObject()->AddComponent<TileMapCustomAxis>()->SetCustomAxis(0, 1, 0);
  DrawFrame();
  EXPECT_THAT(Pixel(8, 32), IsColor(Testing::kRed));

  const Handle<XRendererLayer> layer = SceneObject::New("Layer")->AddComponent<XRendererLayer>();
  // The sprite must be under the layer before UpdateLayer gathers the renderers. Its order of 1
  // then outranks the axis, which decides between equal orders.
  high->GetTransform()->SetParent(layer->GetTransform());
  layer->sortingOrder = 1;
  layer->UpdateLayer();
  DrawFrame();
  EXPECT_THAT(Pixel(8, 32), IsColor(Testing::kGreen));
  EXPECT_THAT(Pixel(8, 8), IsColor(Testing::kRed));
}

}  // namespace
}  // namespace XFrameWork
