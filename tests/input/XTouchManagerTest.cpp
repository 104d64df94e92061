/*
 * Checks what XTouchManager and XUtility find under a screen point: colliders, touch boxes and
 * objects seen by the event system. The fixture puts a LogicBoundsRaycaster on an event system,
 * gives it the test camera and then spawns the manager. Script queries go through the globals set
 * in its constructor, and BoxesAt asks for touch boxes directly. Since a pixel is a world unit,
 * the expected depths and edges follow from box centres and sizes.
 */
#include "engine/events/EventSystem.h"
#include "engine/events/PhysicsRaycaster.h"
#include "engine/physics/Physics.h"
#include "input/TouchTest.h"
#include "input/XTouchManager.h"

namespace {

using namespace Engine;
using namespace XFrameWork;

class XTouchManagerTest : public Testing::TouchTest {
 protected:
  XTouchManagerTest() {
    raycaster->EventCamera = camera;
    manager = Spawn<XTouchManager>();
    Expose("camera", camera);
    Eval("M, U, at = XFrameWork.XTouchManager, XFrameWork.XUtility, {x = 100, y = 100}");
  }

  Handle<SceneObject> AddTouchBox(std::string name, Vector3 center) {
    return AddBox(std::move(name), center, Vector3(20))->AddComponent<XTouchBoxData>()->GetSceneObject();
  }

  // Joins the names in the order of the hits, so one comparison checks both which boxes were found
  // and their order.
  static std::string BoxesAt(Vector2 point) {
    std::string names;
    for (const auto& object : XTouchManager::TouchHitObjects(point, false, 0)) names += object->Name();
    return names;
  }

  Handle<LogicBoundsRaycaster> raycaster =
      Spawn<EventSystem>()->GetSceneObject()->AddComponent<LogicBoundsRaycaster>();
  Handle<XTouchManager> manager;
};

TEST_F(XTouchManagerTest, TheRecogniserIsReusedAndGoesWithTheManager) {
  // DoInit adopts a recogniser of this name instead of making another, and the manager then takes
  // it along when destroyed, although it did not create it.
  const auto existing = Spawn<XSimpleTouch>("[SimpleTouch]");
  EXPECT_TRUE(manager->DoInit());
  EXPECT_EQ(XTouchManager::GetSimpleTouch(), existing);
  Eval("M.EnableSimpleTouch(false)");
  EXPECT_FALSE(existing->IsEnabled());
  DestroyNow(manager);
  EXPECT_FALSE(existing);
  EXPECT_EQ(Eval("M.EnableSimpleTouch(true) return M.Instance, M.GetSimpleTouch()"), "nil nil");
}

TEST_F(XTouchManagerTest, QueriesThatRespectTheUIGiveNothingUnderIt) {
  AddBox("ground", {100, 100, 50}, {400, 400, 2});
  // `hits and #hits` keeps a nil list apart from an empty one. The ground is centred at depth 50
  // and 2 thick, so its front is hit at 49.
  const char* const queries =
      "local hits = M.TouchRaycastHits(at, 0)"
      "return M.TouchHitObject(at, 0) ~= nil, hits and #hits, M.TouchRaycastHit(at, 0).point.z,"
      "  M.TouchHitIgnoreUI(at, 0).sceneObject.name, #M.TouchHitRays(at, 0, true), #M.TouchAllHitUI(at)";
  InputFeed::TouchDown(1, {100, 100});
  RunFrames();
  EXPECT_EQ(Eval(queries), "true 1 49 ground 1 0");

  // From now on the event system sees the ground itself, which counts as something under the
  // pointer. The queries that respect it give nothing, while TouchHitIgnoreUI and TouchHitRays
  // find the ground as before.
  camera->GetSceneObject()->AddComponent<PhysicsRaycaster>();
  RunFrames();
  EXPECT_EQ(Eval(queries), "false nil 0 ground 1 1");
  EXPECT_EQ(Eval("return M.IsPointerOverGameObject(false, 5), M.IsPointerOverGameObject(true, 5)"),
            "true false");
}

TEST_F(XTouchManagerTest, TouchBoxesComeNearestFirstAndOnlyWhileRegistered) {
  const auto far = AddTouchBox("c", {100, 100, 50});
  const auto twin = AddTouchBox("a", {100, 100, 0});
  AddTouchBox("b", {105, 100, 0});
  AddBox("collider", {100, 100, -50}, Vector3(20));
  Spawn<XTouchBoxData>("without a collider");
  // Registering a box a second time must not list it twice.
  LogicBoundsRaycaster::Register(*twin->GetComponent<XTouchBoxData>());
  // The front of c is at depth 40, those of a and b at -10. The nearest box, "collider", has no
  // XTouchBoxData and is left out.
  EXPECT_EQ(BoxesAt({100, 100}), "abc");
  EXPECT_TRUE(XTouchManager::EventSystemRaycastAll({100, 100}).empty());

  DestroyNow(far);
  twin->SetActive(false);
  EXPECT_EQ(BoxesAt({100, 100}), "b");
  // After a second raycaster is spawned, b is no longer found though it is still active. The box a
  // is, because switching it on afterwards registers it again.
  Spawn<LogicBoundsRaycaster>();
  twin->SetActive(true);
  EXPECT_EQ(BoxesAt({100, 100}), "a");
  camera->SetEnabled(false);
  EXPECT_EQ(BoxesAt({100, 100}), "");
}

TEST_F(XTouchManagerTest, ScriptSteppedBoxesDoNotScaleTheirCentre) {
  const auto box = AddTouchBox("a", {100, 100, 0});
  box->GetTransform()->SetLocalScale({-2, 2, 2});
  box->GetComponent<XTouchBoxData>()->SetCenter({0, 50, 0});
  // The centre's offset of 50 is doubled by the scale, so the box is around y = 100 + 2 * 50 =
  // 200. In script mode the offset stays 50 and the box is around 150.
  EXPECT_EQ(BoxesAt({100, 200}) + '|' + BoxesAt({100, 150}), "a|");
  Physics::simulationMode = Physics::SimulationMode::Script;
  EXPECT_EQ(BoxesAt({100, 200}) + '|' + BoxesAt({100, 150}), "|a");

  std::vector<RaycastResult> results;
  raycaster->Raycast(PointerEvent({100, 150}), results);
  // The size is scaled even here: 20 * 2 = 40 wide, from x = 80 to 120 despite the negative scale.
  // A hit this close to the edge at 120 reports the side's normal instead of the front's.
  raycaster->Raycast(PointerEvent({119.9999f, 150}), results);
  ASSERT_EQ(results.size(), 2u);
  EXPECT_EQ(results[0].worldNormal, -kForward);
  EXPECT_EQ(results[1].worldNormal, kRight);
}

TEST_F(XTouchManagerTest, TheUtilitiesFindNamedGroundAndTheClipboard) {
  const char* const depths = "return U.GetFormationPos(camera, at).z, U.GetMapPos(camera, at).z";
  AddBox("FormationBox", {100, 100, 21}, {50, 50, 2});
  AddBox("map", {100, 100, 41}, {50, 50, 2})->SetLayer(LayerByName("Map"));
  EXPECT_EQ(Eval(depths), "20 40");
  AddBox("roof", {100, 100, 0}, {50, 50, 2});
  // The roof hides FormationBox, and the 0 stands for no position, as the roof's own front is at
  // -1. The map is still found behind the roof.
  EXPECT_EQ(Eval(depths), "0 40");
  EXPECT_EQ(Eval("return U.CopyStrToSystemClipboard('地图'), U.CopyStrToSystemClipboard(''), "
                 "Engine.Input.clipboard"),
            "true false 地图");
}

}  // namespace
