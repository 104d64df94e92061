/*
 * Checks the scheduler that steps tasks at the end of a frame, and the culling manager that tells
 * callbacks when their spheres come into view or leave it. Tasks and callbacks write letters into
 * one string, with + for visible, - for hidden and a bar after each frame, so a single comparison
 * covers what happened, in which order and in which frame. Most tests start the scheduler's clock
 * first, because otherwise the first pass stops after one task. Visibility is changed by moving
 * the camera or the spheres.
 */
#include "engine/scene/Time.h"
#include "engine/script/Convert.h"
#include "scene/culling/CullingGroupManager.h"
#include "scene/culling/FrameFirstTiming.h"
#include "scene/culling/FrameLastTiming.h"
#include "shell/XMain.h"
#include "support/EngineTest.h"

namespace XFrameWork {
namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;
using Manager = CullingGroupManager;

// Lies 10 units in front of a camera at the origin. LookAt subtracts it, so that the point asked
// for ends up in the same place before the camera.
constexpr Vector3 kInView{0, 0, 10};
constexpr Vector3 kOutOfView{500, 0, 10};

class Culling : public Testing::EngineTest {
 public:
  Culling() {
    // Disabled, so that it does not boot.
    Spawn<XMain>("RootGame")->SetEnabled(false);
    camera->GetSceneObject()->SetTag("MainCamera");
  }

  // What each of the frames adds to `heard`, with a "|" after each.
  std::string Frames(int count) {
    for (int frame = 0; frame < count; ++frame) {
      RunFrames();
      heard += '|';
    }
    // Hands over the record and empties it, so each call returns only its own frames.
    return std::exchange(heard, "");
  }
  // The step reports true while more are to come, so its letter appears exactly count times. The
  // lambda is mutable because it counts down its own copy.
  FrameLastTiming::Step Steps(char name, int count) {
    return [this, name, count]() mutable {
      heard += name;
      return --count > 0;
    };
  }
  ICall2 Hear(char name) {
    return [this, name](int32_t, bool visible) { heard += Concat(name, visible ? '+' : '-'); };
  }
  void LookAt(Vector3 point) { camera->GetTransform()->SetPosition(point - kInView); }
  // The clock's first reading is always over the budget.
  void StartClock() { FrameFirstTiming::Instance(); }

  Handle<Camera> camera = Spawn<Camera>();
  std::string heard;
};

TEST_F(Culling, TheSchedulerStepsEachTaskOnceAFrameUntilItEnds) {
  FrameLastTiming& scheduler = *FrameLastTiming::Instance();
  scheduler.AddEndOfFrameDelegate(Steps('a', 3));
  // Removed before any frame, so x must never be heard.
  scheduler.RemoveEndOfFrameDelegate(scheduler.AddEndOfFrameDelegate(Steps('x', 9)));
  scheduler.AddEndOfFrameDelegate([&]() -> bool {
    scheduler.AddEndOfFrameDelegate(Steps('b', 1));
    throw RangeError("in the task");
  });
  // The first pass finds a clock that has never been set.
  EXPECT_EQ(Frames(6), "a|b|a|a|||");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("in the task")));
  // Four tasks came before, counting the removed one and b, and their numbers are not used again.
  EXPECT_EQ(scheduler.AddEndOfFrameDelegate(Steps('c', 1)), 5);
  EXPECT_EQ(Frames(2), "c||");
}

TEST_F(Culling, APassThatIsOverItsBudgetGoesOnInTheNextFrame) {
  double now = 0, stepCost = 0.034;
  Time::SetClock([&] { return now; });
  StartClock();
  for (char name : {'a', 'b', 'c'}) {
    FrameLastTiming::Instance()->AddEndOfFrameDelegate([&, name] {
      heard += name;
      now += stepCost;
      return true;
    });
  }
  // One step of 0.034 s already exceeds the budget, so each frame runs one task. c overruns as
  // well, which leaves an empty frame before the next pass.
  EXPECT_EQ(Frames(8), "a|b|c||a|b|c||");
  stepCost = 0.02;
  // One step of 0.02 s fits the budget and two do not. c ends its pass within the budget, so no
  // empty frame follows.
  EXPECT_EQ(Frames(4), "ab|c|ab|c|");
  // The clock reads a local variable, so it has to be replaced before the test returns.
  Time::SetClock({});
}

TEST_F(Culling, ChangesArriveOneToAFrameWithTheirLatestState) {
  StartClock();
  Manager::AddStatic(kInView, 1, Hear('a'));
  Manager::AddStatic(kInView, 1, Hear('b'));
  const int32_t dropped = Manager::AddStatic(kInView, 1, Hear('x'));
  Manager::AddStatic(kInView, 1, Hear('c'));
  Manager::AddStatic(kOutOfView, 1, Hear('d'));
  EXPECT_EQ(Frames(2), "|a+|");
  Manager::RemoveStatic(dropped);
  LookAt(kOutOfView);
  // b and c were still waiting to hear that they were visible and now hear only the latest state.
  // They keep their place in the queue, ahead of a and d, whose changes came later.
  EXPECT_EQ(Frames(5), "b-|c-|a-|d+||");

  Manager::SetActive(false);
  LookAt(kInView);
  EXPECT_EQ(Frames(2), "||");
  Manager::SetActive(true);
  EXPECT_EQ(Frames(1), "|");
  Manager::Clear();
  DestroyNow(camera);
  Manager::AddStatic(kInView, 1, Hear('x'));
  // Clear does not drop changes that were already noticed. d comes before c because it took the
  // slot of the removed x. The new sphere stays silent, as there is no camera left.
  EXPECT_EQ(Frames(5), "a+|b+|d-|c+||");

  Manager::RemoveStatic(dropped);
  Manager::RemoveDynamic(dropped);
  // Removing an id that is gone logs an error and does not throw.
  EXPECT_THAT(TakeErrors(), ElementsAre("Remove Static Error", "Remove Dynamic Error"));
}

TEST_F(Culling, VisibilityMovesWithASphereBetweenSlots) {
  StartClock();
  const int32_t first = Manager::AddStatic(kInView, 1, Hear('a'));
  Manager::AddDynamic(kInView, 1, Hear('m'), [] { return kInView; });
  EXPECT_EQ(Frames(4), "|a+|m+||");

  // It takes the slot of the moving sphere, which was visible; then the arrays grow.
  Manager::AddStatic(kInView, 1, Hear('b'));
  for (int i = 0; i < 1100; ++i) Manager::AddStatic(kOutOfView, 1, Hear('x'));
  // b must hear of its visibility although the slot it took was visible already, and m must not
  // hear it twice.
  EXPECT_EQ(Frames(3), "|b+||");
  Manager::RemoveStatic(first);
  // The last still sphere moves into the freed slot of a visible one, and neither may be told of a
  // change.
  EXPECT_EQ(Frames(3), "|||");
}

TEST_F(Culling, MovingSpheresFollowTheirSources) {
  StartClock();
  Eval("calls, x = 0, 500; function Where() calls = calls + 1; return x, 0, 10 end");
  const int32_t id = Manager::AddDynamic(kInView, 1, Hear('a'),
                                         Manager::PositionFromScript(Lua().Globals().GetFunction("Where")));
  EXPECT_EQ(Frames(1), "|");
  // The manager makes 25 position updates a frame. With a single moving sphere all of them go to
  // the same source.
  EXPECT_EQ(Eval("x = 0; return calls"), "25");
  EXPECT_EQ(Frames(2), "|a+|");

  const Handle<Transform> carrier = SceneObject::New()->GetTransform();
  carrier->SetPosition(kOutOfView);
  // Binding replaces the script as the source under the same id, and the sphere then leaves view
  // with the carrier.
  Manager::BindTransform(id, carrier);
  EXPECT_EQ(Frames(2), "|a-|");
  Manager::RemoveDynamic(id);

  const int32_t lost = Manager::AddDynamic(kOutOfView, 1, Hear('x'), nullptr);
  RunFrames();
  EXPECT_EQ(TakeErrors(), std::vector(25, Concat("数据丢失：", lost)));
  Manager::RemoveDynamic(lost);
  // The source removes its own sphere while it is being asked, so the position it returns must no
  // longer be used.
  Manager::AddDynamic(kOutOfView, 1, Hear('x'), [] {
    Manager::Clear();
    return kInView;
  });
  EXPECT_EQ(Frames(3), "|||");
}

TEST_F(Culling, DeliveryGoesOnPastCallbacksThatFailOrAreGone) {
  Manager::Clear();
  Manager::SetActive(false);
  // Neither call may create the manager just to clear it or switch it off.
  EXPECT_FALSE(SceneObject::Find("CullingGroupManager"));

  Eval("function Fail() error('in the script') end");
  const ICall2 fail = ToCallback<void(int32_t, bool)>(Lua().Globals().GetFunction("Fail"));
  Manager::AddStatic(kInView, 1, fail);
  const int32_t missing = Manager::AddStatic(kInView, 1, nullptr);
  Manager::AddStatic(kInView, 1, fail);
  Manager::AddStatic(kInView, 1, Hear('a'));
  RunFrames(3);
  // The first callback has failed by now. The second failing one is still queued, and with Lua
  // closed it is passed over without an error, as the list below shows.
  CloseLua();
  EXPECT_EQ(Frames(3), "||a+|");
  EXPECT_THAT(TakeErrors(),
              ElementsAre(HasSubstr("in the script"), Concat(missing, " Set True Missing Callback")));
}

TEST_F(Culling, AScriptThatMovesAWatchedTransformByAJumpIsLogged) {
  Eval(
      "t, other = Engine.SceneObject.New().transform, Engine.SceneObject.New().transform; "
      "XFrameWork.XUtility.SetTestTransform(t)");
  RunFrames();
  Eval(
      "t.position = {x = 0.125, y = 0, z = 0}; other.position = {x = 9, y = 0, z = 0}; t.position = {x = "
      "0.125, y = 3, z = 4}");
  // Only the second move of t is logged, with a distance of 5 from (0.125, 0, 0) to (0.125, 3, 4).
  // The step of 0.125 is too small, and other is not watched. The logged move is still carried
  // out.
  EXPECT_THAT(TakeErrors(),
              ElementsAre(testing::StartsWith("PosError: 0.125, 3, 4, CurPos: 0.125,0,0, magnitude, 5,\n")));
  EXPECT_EQ(Eval("return t.position.z"), "4");
}

TEST_F(Culling, SpheresWithNoPlaceOrSizeAreRefused) {
  StartClock();
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  EXPECT_THAT(
      [&] {
        Manager::AddStatic({kNaN, 0, 10}, 1, Hear('x'));
      },
      testing::ThrowsMessage<ArgumentError>(HasSubstr("got (NaN, 0, 10) (parameter 'position')")));
  EXPECT_THAT(
      [&] { Manager::AddStatic(kInView, -1, Hear('x')); },
      testing::ThrowsMessage<ArgumentError>(HasSubstr("must be 0 or more, got -1 (parameter 'radius')")));
  EXPECT_THAT([&] { Manager::AddDynamic(kInView, kInfinity, Hear('x'), [] { return kInView; }); },
              testing::ThrowsMessage<ArgumentError>(HasSubstr("(parameter 'radius')")));

  // A moving sphere whose source goes astray keeps its last place.
  Manager::AddDynamic(kOutOfView, 1, Hear('m'), [] { return Vector3(kNaN); });
  EXPECT_EQ(Frames(3), "|||");
  // One error for three frames, so a source that stays bad is not reported at each update.
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("was given the position (nan, nan, nan) by its source")));
}

TEST_F(Culling, AManagerMadeBeforeTheMainCameraTakesItWithTheNextSphere) {
  camera->GetSceneObject()->SetTag("Untagged");
  StartClock();
  Manager::AddStatic(kInView, 1, Hear('a'));
  EXPECT_THAT(TakeLines(LogType::Warning),
              ElementsAre(HasSubstr("CullingGroupManager found no main camera")));
  EXPECT_EQ(Frames(3), "|||");
  camera->GetSceneObject()->SetTag("MainCamera");
  Manager::AddStatic(kOutOfView, 1, Hear('b'));
  // Tagging the camera changes nothing by itself. Adding b makes the manager look for it again,
  // and then the older sphere is reported too.
  EXPECT_EQ(Frames(3), "|a+||");
}

}  // namespace
}  // namespace XFrameWork
