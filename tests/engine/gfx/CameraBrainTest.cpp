/*
 * Checks which virtual camera a brain follows and what its handlers hear, by running whole frames
 * and reading the brain's own transform. The tests spawn virtual cameras beside the fixture's
 * brain, change priorities, positions or enabled states, and let RunFrames apply the change.
 * Objects are exposed to Lua under their names, so that the scripts can add handlers that log or
 * alter the same objects the C++ side holds.
 */
#include "engine/gfx/Camera.h"
#include "engine/gfx/CameraBrain.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;

class CameraBrainTest : public Testing::EngineTest {
 public:
  CameraBrainTest() {
    brain->GetSceneObject()->AddComponent<Camera>();
    Expose("brain", brain);
  }

  Handle<VirtualCamera> AddVirtual(std::string name, int priority, Vector3 at) {
    const Handle<VirtualCamera> virtualCamera = Spawn<VirtualCamera>(name);
    virtualCamera->priority = priority;
    virtualCamera->GetTransform()->SetPosition(at);
    Expose(name, virtualCamera);
    return virtualCamera;
  }

  Vector3 Eye() const { return brain->GetTransform()->Position(); }

  // This initializer runs before the constructor's body, which already uses the brain.
  Handle<CameraBrain> brain = Spawn<CameraBrain>("Brain");
};

TEST_F(CameraBrainTest, TheHighestPriorityLivesAndEachChangeIsACutAfterTheActivation) {
  const auto wide = AddVirtual("wide", 10, {1, 2, -10});
  wide->orthographicSize = 7;
  const auto close = AddVirtual("close", 10, {3, 0, -5});
  Eval(R"(
    heard = {}
    brain.cameraActivated:Add(function(incoming, outgoing)
      heard[#heard + 1] = incoming.name .. "<" .. (outgoing and outgoing.name or "none")
    end)
    brain.cameraCut:Add(function(b) heard[#heard + 1] = "cut " .. tostring(b == brain) end)
  )");
  RunFrames();
  // Among equal priorities the one enabled last wins.
  EXPECT_EQ(brain->ActiveVirtualCamera(), close);
  EXPECT_EQ(Eye(), Vector3(3, 0, -5));
  EXPECT_EQ(Eval("return table.concat(heard, ', ')"), "close<none, cut true");

  wide->priority = 11;
  RunFrames();
  EXPECT_EQ(Eye(), Vector3(1, 2, -10));
  EXPECT_EQ(brain->GetComponent<Camera>()->orthographicSize, 7);
  // Moving the live camera carries the brain along without a new entry in the log.
  wide->GetTransform()->SetPosition({4, 4, -10});
  RunFrames();
  EXPECT_EQ(Eye(), Vector3(4, 4, -10));
  EXPECT_EQ(Eval("return table.concat(heard, ', ')"), "close<none, cut true, wide<close, cut true");

  // With none enabled the camera stays, and the next one to go live comes in from nothing.
  wide->SetEnabled(false);
  close->GetSceneObject()->SetActive(false);
  RunFrames();
  EXPECT_FALSE(brain->ActiveVirtualCamera());
  EXPECT_EQ(Eye(), Vector3(4, 4, -10));
  close->GetSceneObject()->SetActive(true);
  RunFrames();
  // The last entry is the cut, so the activation stands one before it.
  EXPECT_EQ(Eval("return heard[#heard - 1]"), "close<none");
}

TEST_F(CameraBrainTest, HandlersMaySwitchCamerasOrDestroyTheBrain) {
  AddVirtual("first", 5, {1, 0, 0});
  AddVirtual("second", 1, {2, 0, 0});
  // The first cut lowers first to 0, below second's 1. The next frame therefore cuts to second,
  // and that cut destroys the brain.
  Eval(R"(
    brain.cameraCut:Add(function() first.priority = 0 end)
    brain.cameraCut:Add(function() if brain.activeVirtualCamera == second then Engine.Destroy(brain.sceneObject) end end)
  )");
  RunFrames();
  EXPECT_EQ(Eye(), Vector3(1, 0, 0));
  RunFrames();
  EXPECT_FALSE(brain);
}

}  // namespace
