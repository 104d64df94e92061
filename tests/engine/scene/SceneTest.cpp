/*
 * Checks the life of scene objects: the order of component steps, destruction, transforms, assets,
 * messages, and Lua and C++ coroutines. Probe components and tasks append words to one shared
 * journal, and a test runs frames and compares the text. Reading the journal empties it, so each
 * expectation covers what happened since the last read. Errors thrown inside steps and tasks do
 * not reach the test directly; it collects them with TakeErrors.
 */
#include "engine/host/Application.h"
#include "engine/scene/Asset.h"
#include "engine/scene/LuaLooper.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "engine/script/Class.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;

std::string gJournal;

// Writes each step into the journal, then runs what the test has hung on it.
class Probe : public Component {
 public:
  void Hear(const std::string& text) { Note(text); }
  StepOrder Order() const override { return order; }
  static void Describe(Class<Probe, Component>& c) { c.Message<&Probe::Hear>("Hear"); }

  std::map<std::string, std::function<void()>> on;
  StepOrder order = StepOrder::Normal;

 private:
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnUpdate() override { Note("update"); }
  void OnLateUpdate() override { Note("late"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }

  void Note(const std::string& step) {
    gJournal += (gJournal.empty() ? "" : " ") + Name() + '.' + step;
    // The action is taken out of the map before it runs, so it runs once even if it triggers the
    // same step again, and the extracted node keeps the function alive for the whole call.
    if (const auto action = on.extract(step)) action.mapped()();
  }
};
ENGINE_CLASS(Probe);

struct Pin : Transform {};
ENGINE_CLASS(Pin);

struct Paint : Asset {};
ENGINE_CLASS(Paint);

class Scene : public Testing::EngineTest {
 protected:
  Scene() { gJournal.clear(); }
  // Returns the text and leaves the journal empty, which is why some tests call it merely to
  // discard the setup steps.
  static std::string Journal() { return std::exchange(gJournal, {}); }
};

void ExpectNear(Vector3 actual, Vector3 expected) {
  EXPECT_LT(glm::distance(actual, expected), 1e-3f) << ToText(actual) << " is not " << ToText(expected);
}

TEST_F(Scene, StepsRunInOrderAndFailuresStayInside) {
  const auto a =
      SceneObject::New("a")->AddComponent<Probe>([](Probe& probe) { probe.order = StepOrder::Last; });
  // Creation and enabling happen while the component is added, but start waits for the frame, so
  // an action can still be hung on it here. The new b catches up on its own steps and updates
  // before a, whose order is Last. Its exception is reported and does not keep b from its late
  // update.
  a->on["start"] = [&] { Spawn<Probe>("b")->on["update"] = [] { throw RangeError("broken"); }; };
  RunFrames();
  EXPECT_EQ(Journal(), "a.create a.enable a.start b.create b.enable b.start b.update a.update b.late a.late");
  EXPECT_THAT(TakeErrors(), ElementsAre("RangeError: broken"));

  SceneObject::Find("b")->GetTransform()->SetParent(a->GetTransform());
  a->GetSceneObject()->SetActive(false);
  RunFrames();
  EXPECT_EQ(Journal(), "a.disable b.disable");
  EXPECT_FALSE(SceneObject::Find("b"));
}

TEST_F(Scene, DestroysRunAtTheEndInRequestOrder) {
  const auto a = Spawn<Probe>("a"), b = Spawn<Probe>("b"), c = Spawn<Probe>("c");
  RunFrames();
  // This request arrives while the destroys are already running. It joins the end of the queue,
  // behind a, and is still carried out in the same frame.
  b->on["destroy"] = [&] { Destroy(c); };
  Destroy(b->GetSceneObject());
  Destroy(a);
  // Destroy merely files a request, so the handles stay valid until the frame ends.
  EXPECT_TRUE(a && b);
  Journal();
  RunFrames();
  EXPECT_THAT(Journal(),
              testing::EndsWith("c.late b.disable b.destroy a.disable a.destroy c.disable c.destroy"));
  EXPECT_FALSE(a || b || c);
  EXPECT_THROW(a->Name(), NullError);
}

TEST_F(Scene, TeardownMayDestroyAndRearrangeAnything) {
  const auto top = Spawn<Probe>("top");
  const auto middle = Spawn<Probe>("middle", top->GetTransform());
  const auto leaf = Spawn<Probe>("leaf", middle->GetTransform());
  // The teardown of middle frees its child and destroys its own parent halfway through. Each probe
  // must still get each of its last steps once, and leaf goes too although it no longer hangs
  // below middle.
  middle->on["disable"] = [&] {
    leaf->GetTransform()->SetParent(nullptr);
    DestroyNow(top->GetSceneObject());
  };
  Journal();
  DestroyNow(middle->GetSceneObject());
  EXPECT_EQ(Journal(), "middle.disable top.disable top.destroy middle.destroy leaf.disable leaf.destroy");
  EXPECT_THAT(SceneObject::Roots(), testing::IsEmpty());
}

TEST_F(Scene, AtQuitTheFirstComponentOrdersTheTeardown) {
  const auto root = SceneObject::New("r");
  const auto boot = root->AddComponent<Probe>(), early = root->AddComponent<Probe>(),
             late = root->AddComponent<Probe>();
  std::string order;
  Application::events.quit.Add([&] { order += "quit "; });
  // Taking down boot, the first component, asks for late to go, which puts it ahead of early
  // although early was added before it. The word "late" is written only if early is still alive at
  // that point.
  boot->on["destroy"] = [&] { Destroy(late); };
  late->on["destroy"] = [&] { order += early ? "late " : ""; };
  early->on["destroy"] = [&] { order += "early"; };
  Application::Shutdown();
  EXPECT_EQ(order, "quit late early");
}

TEST_F(Scene, OtherThreadsPostMessagesAndQuitCanBeRefused) {
  Spawn<Probe>("a")->SetEnabled(false);
  Journal();
  // The thread is joined before the loop runs, so the messages are already queued by then. A
  // disabled component still hears its message, and an unknown method or object leaves no trace in
  // the journal.
  std::thread([] {
    Application::PostMessage("a", "Hear", "hello");
    Application::PostMessage("a", "Unheard", "x");
    Application::PostMessage("nobody", "Hear", "x");
  }).join();

  int asked = 0;
  // The first request is refused, as 1 > 1 is false, and the second is granted. Run then returns
  // with the frame count at 1.
  Application::events.quitQueries.push_back([&] { return ++asked > 1; });
  Application::RequestQuit();
  Application::Post(Application::RequestQuit);
  Application::Run(5);
  EXPECT_EQ(Journal(), "a.hello");
  EXPECT_EQ(Time::FrameCount(), 1);
}

TEST_F(Scene, TransformsComposeAndReparent) {
  const auto parent = SceneObject::New("p")->GetTransform();
  const auto child = SceneObject::New("c", parent)->GetTransform();
  parent->SetLocalPosition({1, 0, 0});
  parent->SetLocalEulerAngles({0, 90, 0});
  parent->SetLocalScale({2, 2, 2});
  child->SetLocalPosition({0, 0, 1});
  child->SetLocalEulerAngles({-30, 0, 10});
  // Scaling takes the child's (0, 0, 1) to (0, 0, 2), the quarter turn about y makes that (2, 0,
  // 0), and the parent's position adds 1 in x.
  ExpectNear(child->Position(), {3, 0, 0});
  ExpectNear(child->EulerAngles(), {330, 90, 10});
  ExpectNear(child->InverseTransformPoint(child->TransformPoint({1, 2, 3})), {1, 2, 3});
  EXPECT_EQ(child->Path(), "p/c");
  EXPECT_THROW(parent->SetParent(child), InvalidOperationError);
  EXPECT_THROW(Destroy(child), InvalidOperationError);

  // Without further arguments the world placement is kept, so the local values now equal the old
  // world ones. With false the local values are kept instead: (3, 0, 0) is doubled, turned to (0,
  // 0, -6) and moved by 1 in x.
  child->SetParent(nullptr);
  ExpectNear(child->LocalPosition(), {3, 0, 0});
  ExpectNear(child->LocalScale(), {2, 2, 2});
  child->SetParent(parent, false);
  ExpectNear(child->Position(), {1, 0, -6});
  ExpectNear(child->LossyScale(), {4, 4, 4});

  // At a pitch of 90 degrees yaw and roll turn about the same axis, and looking straight up runs
  // along the usual up vector. Both cases need handling of their own.
  ExpectNear(ToEuler(FromEuler({90, 20, 0})), {90, 20, 0});
  ExpectNear(LookRotation(kUp) * kForward, kUp);
}

TEST_F(Scene, ReplacedTransformKeepsItsHandlesAndPlace) {
  const auto parent = SceneObject::New("p")->GetTransform();
  const auto first = SceneObject::New("first", parent)->GetTransform();
  const auto below = SceneObject::New("below", first)->GetTransform();
  SceneObject::New("second", parent)->GetTransform()->SetAsFirstSibling();
  first->SetLocalPosition({0, 5, 0});
  Expose("before", first);

  // Adding a kind of Transform replaces the one in place. Handles taken earlier, in C++ and in
  // Lua, must then refer to the new one, which also takes over the child, the position and the
  // sibling index 1.
  const auto pin = first->GetSceneObject()->AddComponent<Pin>();
  RunFrames();
  EXPECT_EQ(pin, first);
  EXPECT_EQ(parent->GetChild(1), pin);
  EXPECT_EQ(parent->GetSceneObject()->GetComponentInChildren<Pin>(), pin);
  ExpectNear(below->Position(), {0, 5, 0});
  EXPECT_EQ(Eval("return Engine.SceneObject.Find('p/first').transform == before"), "true");
}

TEST_F(Scene, AssetsGoWithTheirLastHandle) {
  auto held = NewAsset<Paint>();
  Expose("scripted", NewAsset<Paint>());
  NewAsset<Paint>();
  RunFrames();
  EXPECT_EQ(Asset::All().size(), 2u);
  held = nullptr;
  // Lua gives up its handle when the value is collected, so clearing the variable alone would not
  // be enough.
  Eval("scripted = nil; collectgarbage()");
  RunFrames();
  EXPECT_THAT(Asset::All(), testing::IsEmpty());
}

TEST_F(Scene, LooperRunsBeatsAndCoroutines) {
  // With a scale of 2, a real frame of 0.02 counts as 0.04 and holds two fixed steps. The wait of
  // 0.08 is therefore over after two frames. One beat is a callable table and the other a plain
  // function, and both have to work.
  Eval(R"(
    seen = {}
    local function note(text) seen[#seen + 1] = text end
    UpdateBeat = setmetatable({}, {__call = function(_, dt, real) note(('%.2f/%.2f'):format(dt, real)) end})
    FixedUpdateBeat = function() note('fixed') end
    Engine.Time.scale = 2
    Engine.StartCoroutine(function(word) note(word); Engine.WaitSeconds(0.08); note('woke'); error('late') end, 'go'))");
  Spawn<LuaLooper>()->SetState(Lua());
  RunFrames(2);
  EXPECT_EQ(Eval("return table.concat(seen, ' ')"), "go fixed fixed 0.04/0.02 fixed fixed 0.04/0.02 woke");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("late")));
}

// Tasks.

struct Cleanup {
  // Runs when a coroutine's frame is destroyed, so the journal shows that a stopped task releases
  // its locals just as a finished one does.
  ~Cleanup() { gJournal += "cleanup "; }
};

// The waits are taken by value because the coroutine's frame has to own them across suspensions.
Task Waiting(std::vector<Wait> waits) {
  const Cleanup cleanup;
  for (const Wait& wait : waits) {
    co_await wait;
    gJournal += Concat(Time::FrameCount(), ' ');
  }
}

// "ran-on" shows that the action returned, and "resumed" that the task was still alive a frame
// later.
Task Running(std::function<void()> action) {
  co_await NextFrame();
  action();
  gJournal += "ran-on ";
  co_await NextFrame();
  gJournal += "resumed ";
}

Task Catching(Task child) {
  try {
    co_await child;
  } catch (const RangeError&) {
    gJournal += "caught ";
  }
}

struct Worker : Component {
  Task Work() {
    co_await NextFrame();
    gJournal += "worked ";
  }
};
ENGINE_CLASS(Worker);

TEST_F(Scene, TasksWaitForFramesAndTime) {
  const auto host = Spawn<Worker>();
  host->StartTask(Waiting({NextFrame(), EndOfFrame(), EndOfFrame(), Seconds(0), Seconds(0.1f)}));
  RunFrames(10);
  // Waiting for the next frame and then for its end both give 1. The later waits end in frames 2
  // and 3, and 0.1 seconds take five more frames of 0.02, which gives 8.
  EXPECT_EQ(Journal(), "1 1 2 3 8 cleanup ");

  Time::SetScale(0);
  // Real time goes on at a scale of 0, so the first wait ends two frames after frame 10. The
  // second never ends, and deactivating the object stops the task.
  const Task scaled = host->StartTask(Waiting({RealSeconds(2 * kStep), Seconds(kStep)}));
  RunFrames(10);
  EXPECT_TRUE(scaled.IsRunning());
  host->GetSceneObject()->SetActive(false);
  EXPECT_EQ(Journal(), "12 cleanup ");

  EXPECT_TRUE(host->StartTask(Waiting({})).IsDone());
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("inactive")));
}

TEST_F(Scene, TaskStartedAtTheEndOfAFrameResumesThere) {
  const auto host = Spawn<Worker>();
  // The worker is passed as a parameter and not captured, because the lambda object is gone before
  // the coroutine resumes, whereas parameters are kept in the coroutine's frame.
  host->StartTask([](Handle<Worker> worker) -> Task {
    co_await EndOfFrame();
    worker->StartTask(Waiting({EndOfFrame()}));
  }(host));
  RunFrames(2);
  EXPECT_EQ(Journal(), "1 cleanup ");
}

TEST_F(Scene, TasksStopThemselvesFailAndOutliveTheirObjects) {
  const auto host = Spawn<Worker>(), other = Spawn<Worker>("other");
  Task task;
  // Stopping from inside lets the current stretch run to its next wait, hence "ran-on" without
  // "resumed". The variable is declared beforehand because the action refers to it.
  task = host->StartTask(Catching(Running([&] { task.Stop(); })));
  host->StartTask(Catching(Running([] { throw RangeError("inner"); })));
  host->StartTask(Running([] { throw RangeError("outer"); }));
  // Work belongs to `other` but is started on `host`. Once `other` is destroyed it must not
  // resume, so "worked" is missing from the journal.
  host->StartTask(other->Work());
  DestroyNow(other);
  RunFrames(3);
  EXPECT_EQ(Journal(), "ran-on caught ");
  EXPECT_THAT(TakeErrors(), ElementsAre("RangeError: outer"));
}

}  // namespace
