/*
 * Feeds touches, mouse and keys through InputFeed and compares the events that reach a list and
 * its child button with an expected string. Handlers append the object's name and the event to
 * gHeard. Heard runs the given frames, then returns that text and empties it, so input is queued
 * first and a check sees what came since the last one. Drags and scrolls over the button go up to
 * the list, because the button has no handler for them.
 */
#include "engine/events/EventSystem.h"
#include "engine/events/EventTrigger.h"
#include "engine/events/PhysicsRaycaster.h"
#include "engine/gfx/Camera.h"
#include "engine/host/InputFeed.h"
#include "engine/host/Screen.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider2D.h"
#include "engine/script/Class.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;
using Kind = EventTrigger::Kind;

std::string gHeard;

void Hear(const Object& object, std::string_view what) { gHeard += Concat(object.Name(), '.', what, ' '); }

struct TestButton : Component, PointerDownHandler, PointerUpHandler, PointerClickHandler {
  void OnPointerDown(PointerEvent&) override { Hear(*this, "PointerDown"); }
  void OnPointerUp(PointerEvent&) override { Hear(*this, "PointerUp"); }
  void OnPointerClick(PointerEvent& event) override { Hear(*this, Concat("PointerClick", event.clickCount)); }
};
ENGINE_CLASS(TestButton);

// A list that fills the left 200 pixels of the screen, with a button in its lowest 100.
class EventSystemTest : public Testing::EngineTest {
 protected:
  EventSystemTest() {
    Screen::SetResolution(400, 400, false);
    camera->orthographic = true;
    camera->orthographicSize = 200;
    // The orthographic size is half the height of the view, so 400 units fill 400 pixels. With the
    // camera centred on (200, 200), world x and y equal screen pixels.
    camera->GetTransform()->SetPosition({200, 200, -100});
    camera->GetSceneObject()->AddComponent<PhysicsRaycaster>();
    AddBox(*list->GetSceneObject(), {0, 0, 5}, {200, 400, 6});
    // Nearer to the camera than the list, so a ray meets the button first where both lie.
    AddBox(*button->GetSceneObject(), {0, 0, 0}, {200, 100, 1});
    Listen({Kind::BeginDrag, Kind::Drag, Kind::EndDrag, Kind::Drop, Kind::Scroll});
  }

  static void AddBox(SceneObject& object, Vector3 min, Vector3 max) {
    const auto box = object.AddComponent<BoxCollider>();
    box->SetCenter((min + max) / 2.f);
    box->SetSize(max - min);
  }

  void Listen(std::initializer_list<Kind> kinds) {
    for (Kind kind : kinds) list->AddListener(kind, [this, kind](EventData&) { Hear(*list, ToText(kind)); });
  }

  std::string Heard(int frames = 1) {
    RunFrames(frames);
    return std::exchange(gHeard, {});
  }

  Handle<EventSystem> events = Spawn<EventSystem>();
  Handle<Camera> camera = Spawn<Camera>();
  Handle<EventTrigger> list = Spawn<EventTrigger>("list");
  // Has to be declared after list, whose transform becomes its parent.
  Handle<TestButton> button = Spawn<TestButton>("button", list->GetTransform());
};

TEST_F(EventSystemTest, AClickNeedsTheReleaseOverWhatWasPressed) {
  for (const char* click : {"button.PointerClick1 ", "button.PointerClick2 "}) {
    InputFeed::TouchDown(1, {50, 95});
    InputFeed::TouchUp(1);
    EXPECT_EQ(Heard(2), Concat("button.PointerDown button.PointerUp ", click));
    EXPECT_TRUE(events->IsPointerOverObject(0));
  }
  InputFeed::TouchDown(1, {50, 98});
  // From 98 to 102 the touch crosses the button's upper edge at 100 without reaching the drag
  // threshold, so the button gets its release but no click.
  InputFeed::TouchMove(1, {50, 102});
  InputFeed::TouchUp(1);
  EXPECT_EQ(Heard(3), "button.PointerDown button.PointerUp ");
  InputFeed::TouchDown(1, {50, 50});
  InputFeed::TouchCancel(1);
  EXPECT_EQ(Heard(3), "button.PointerDown button.PointerUp ");
  EXPECT_FALSE(events->IsPointerOverObject(0));
}

TEST_F(EventSystemTest, ADragTakesOverFromTheButtonPastTheThreshold) {
  InputFeed::TouchDown(1, {50, 50});
  InputFeed::TouchMove(1, {50, 59});
  EXPECT_EQ(Heard(2), "button.PointerDown ");
  InputFeed::TouchMove(1, {50, 60});
  // Nine pixels were not yet a drag, ten are. The drag takes the press away from the button, which
  // hears PointerUp before the first Drag and gets no click at the release.
  EXPECT_EQ(Heard(2), "list.BeginDrag button.PointerUp list.Drag ");
  InputFeed::TouchUp(1);
  EXPECT_EQ(Heard(), "list.Drop list.EndDrag ");

  Expose("list", list);
  // With the threshold switched off at the press, a single pixel starts the drag. The script keeps
  // the event to read it after the handler has returned.
  Eval(
      "list:AddListener(Engine.EventTrigger.Kind.InitializePotentialDrag,"
      "  function(event) event.useDragThreshold = false; kept = event end)");
  InputFeed::TouchDown(1, {50, 150});
  InputFeed::TouchMove(1, {50, 151});
  EXPECT_EQ(Heard(2), "list.BeginDrag list.Drag ");
  EXPECT_EQ(Eval("return kept.delta.y, kept.pressCamera.orthographic"), "1 true");
  // Losing the event system still ends a running drag, but without a Drop.
  Destroy(events);
  EXPECT_EQ(Heard(2), "list.EndDrag ");
}

TEST_F(EventSystemTest, TheMouseHoversScrollsAndStaysAfterAClick) {
  Listen({Kind::PointerEnter, Kind::PointerExit});
  InputFeed::MouseMove({50, 50});
  InputFeed::Scroll({0, 1});
  EXPECT_EQ(Heard(), "list.PointerEnter list.Scroll ");
  for (MouseButton which : {MouseButton::Left, MouseButton::Right}) {
    InputFeed::MouseDown(which);
    InputFeed::MouseUp(which);
    EXPECT_EQ(Heard(3), "button.PointerDown button.PointerUp button.PointerClick1 ");
  }
  InputFeed::MouseMove({50, 300});
  // Moving from the button to the bare list is silent: the pointer was inside the list all along,
  // since a child counts as part of its parent.
  EXPECT_EQ(Heard(), "");
  EXPECT_TRUE(events->IsPointerOverObject());
  InputFeed::MouseLeave();
  EXPECT_EQ(Heard(), "list.PointerExit ");
  EXPECT_FALSE(events->IsPointerOverObject());
}

TEST_F(EventSystemTest, TheSelectedObjectGetsTheKeysUnlessItUsesItsUpdate) {
  Listen({Kind::Select, Kind::Deselect, Kind::Move, Kind::Submit, Kind::Cancel});
  events->SetSelected(list->GetSceneObject());
  for (Key key : {Key::DownArrow, Key::Return, Key::Escape}) InputFeed::KeyDown(key);
  // The keys stay down: Move comes once in the first 20 frames and again within the next nine,
  // while Submit and Cancel do not repeat.
  EXPECT_EQ(Heard(20), "list.Select list.Move list.Submit list.Cancel ");
  EXPECT_EQ(Heard(9), "list.Move ");

  // Using the update event holds back the keys, so neither the held arrow nor KeypadEnter brings
  // anything.
  list->AddListener(Kind::UpdateSelected, [](EventData& event) { event.Use(); });
  InputFeed::KeyDown(Key::KeypadEnter);
  EXPECT_EQ(Heard(10), "");
  // A press on the selected list keeps the selection; the one on empty space below clears it.
  InputFeed::TouchDown(1, {50, 300});
  EXPECT_EQ(Heard(), "");
  InputFeed::TouchDown(2, {300, 300});
  EXPECT_EQ(Heard(), "list.Deselect ");
}

TEST_F(EventSystemTest, AHandlerMayFailOrDestroyEverything) {
  list->AddListener(Kind::PointerUp, [](EventData&) { throw Error("broken"); });
  list->AddListener(Kind::Drop, [this](EventData&) {
    DestroyNow(list->GetSceneObject());
    DestroyNow(events);
  });
  InputFeed::TouchDown(1, {50, 200});
  InputFeed::TouchMove(1, {50, 300});
  InputFeed::TouchUp(1);
  // The failing PointerUp costs one logged error, and Drop still follows. The second Drop listener
  // destroys the list and the event system in the middle of the dispatch, so no EndDrag is heard.
  EXPECT_EQ(Heard(4), "list.BeginDrag list.Drag list.Drop ");
  EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(EventSystemTest, ResultsComeByCameraThenDistance) {
  const auto upper = Spawn<Camera>();
  upper->CopyFrom(*camera);
  upper->depth = 1;
  upper->GetSceneObject()->AddComponent<Physics2DRaycaster>();
  const auto sprite = Spawn<BoxCollider2D>("sprite");
  // This z lies behind both boxes, yet the sprite comes first because its camera has the greater
  // depth. Distance then puts the button before the list.
  sprite->GetTransform()->SetPosition({50, 50, 90});
  for (const RaycastResult& result : events->RaycastAll(PointerEvent({50, 50}))) Hear(*result.object, "");
  EXPECT_EQ(Heard(0), "sprite. button. list. ");
}

}  // namespace
