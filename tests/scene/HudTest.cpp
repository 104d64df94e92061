/*
 * Checks the HUD components by numbers: combat text, followers, the panning root, the speech
 * bubble and the health bar. A scene camera and a UI camera with different scales stand in the
 * fixture, and most placements are scene points converted to the UI camera's world. Tests set up a
 * small object tree, call Init, then move a target or camera and run frames. Several also check
 * that nothing moves when it should not, so the order of moves and frames matters.
 */
#include "engine/host/Screen.h"
#include "scene/hud/BloodAnimation.h"
#include "scene/hud/BubbleAnimation.h"
#include "scene/hud/HUD.h"
#include "scene/hud/HudFollow.h"
#include "scene/hud/HudRoot.h"
#include "support/UITest.h"

namespace XFrameWork {
namespace {

using namespace Engine;

// Accepts a distance below 0.01, which is a hundredth of a pixel in the UI camera's world.
testing::AssertionResult IsNear(Vector3 actual, Vector3 expected) {
  if (glm::distance(actual, expected) < 0.01f) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "it is " << TupleText(&actual.x, 3, 4);
}

// Sets both z values to 0, so that the other overload compares x and y alone.
testing::AssertionResult IsNear(Vector2 actual, Vector2 expected) {
  return IsNear(Vector3(actual, 0), Vector3(expected, 0));
}

// The screen is 540 by 960. The scene camera shows 50 pixels to a unit, the UI camera one unit to a pixel,
// with the screen's centre at its origin; both look along +z from z = -10.
class Hud : public Testing::UITest {
 public:
  Hud() {
    scene->orthographic = true;
    scene->orthographicSize = 9.6f;
    scene->GetTransform()->SetPosition({0, 0, -10});
    ui->orthographic = true;
    ui->orthographicSize = 480;
    ui->GetTransform()->SetPosition({0, 0, -10});
  }

  // Where a scene point shows, in the UI camera's world.
  static Vector3 OnScreen(float x, float y) { return {x * 50, y * 50, 0}; }

  Handle<Camera> scene = Spawn<Camera>("Scene");
  Handle<Camera> ui = Spawn<Camera>("UI");
};

// Type 8 fades and type 2 grows, both by 1 per second: alpha goes to 1 - 1.5 = -0.5, without a
// stop at 0, and scale to 1 + 1.5 = 2.5. The type is not a plain set of bits: 6 contains the bit
// of 2, and -6 the bits of both 2 and 8, yet neither may grow or fade.
TEST_F(Hud, CombatTextRisesAndChangesByItsFlags) {
  struct Case {
    int type;
    float risen, scale, alpha;
  };
  // After 1.5 s at a speed of 2, from a scale of 1; the fade makes the text invisible from one second on.
  for (const Case& c :
       {Case{8, 3, 1, -0.5f}, Case{2, 3, 2.5f, 1}, Case{0, 3, 1, 1}, Case{-6, 3, 1, 1}, Case{6, 3, 1, 1}}) {
    SCOPED_TRACE(c.type);
    const Handle<HUD> hud = Spawn<HUD>("Hud");
    for (const char* name : {"TextHurt", "TextCrit", "TextHeal"}) Spawn<XUIText>(name, hud->GetTransform());
    const Handle<Transform> buff = SceneObject::New("BuffText", hud->GetTransform())->GetTransform();
    const Handle<XUIText> pure = Spawn<XUIText>("PureText", buff);
    hud->Init(2, 0.1f, 0, 3, 0, c.type);
    RunFrames(3);
    EXPECT_EQ(hud->GetTransform()->Position(), Vector3(0)) << "it waits for IsStart";
    // IsStart is what sets the text moving; Init alone leaves it at rest.
    hud->IsStart();
    RunSeconds(1.5f);
    EXPECT_TRUE(IsNear(hud->GetTransform()->Position(), {0, c.risen, 0}));
    EXPECT_NEAR(hud->GetTransform()->LocalScale().x, c.scale, 1e-4f);
    EXPECT_NEAR(pure->GetColor().a, c.alpha, 1e-4f);
  }
}

TEST_F(Hud, CombatTextGrowthStopsJustAboveFiveAndTheSizeIsAScale) {
  const Handle<HUD> hud = Spawn<HUD>("Hud");
  Expose("hud", hud);
  // Unstopped, growth by 1 per second would reach 7 after six seconds. The scale may pass 5 by at
  // most one frame's step, hence kStep in the upper bound.
  Eval("hud:Init(0, 0) hud:Init(0, 0, 0, 0, 1, 2) hud:IsStart()");
  RunSeconds(6);
  const float scale = hud->GetTransform()->LocalScale().x;
  EXPECT_GT(scale, 5);
  EXPECT_LE(scale, 5 + kStep + 1e-4f);

  // Too few children: no text is chosen, and the fade passes it by.
  const Handle<HUD> lone = Spawn<HUD>("Lone");
  const Handle<XUIText> text = Spawn<XUIText>("TextHurt", lone->GetTransform());
  lone->GetTransform()->SetLocalScale({1, 1, 7});
  lone->Init(0, 0, 0, 0, 3, HUD::kFadeOut);
  lone->IsStart();
  RunSeconds(2);
  // The size of 3 replaces the x and y scale, while z keeps its 7.
  EXPECT_EQ(lone->GetTransform()->LocalScale(), Vector3(3, 3, 7));
  EXPECT_EQ(text->GetColor().a, 1);
}

TEST_F(Hud, FollowerPlacesOnItsParentOrInTheWorld) {
  const Handle<RectTransform> parent = RectTransform::New("Parent");
  parent->SetSizeDelta({540, 960});
  const Handle<RectTransform> element = RectTransform::New("Element", parent);
  const Handle<HudFollow> follow = element->GetSceneObject()->AddComponent<HudFollow>();
  EXPECT_FALSE(follow->IsEnabled());
  const Handle<Transform> target = SceneObject::New("Target")->GetTransform();
  target->SetPosition({2, 3, 0});

  follow->isUI = true;
  // The component starts out disabled, and Init both enables and places it. The target shows at
  // (100, 150) from the centre, and the offset, in pixels here, raises y to 190.
  follow->DoFollowTrans(target, {0, 40, 5});
  follow->Init(ui, *scene);
  EXPECT_TRUE(follow->IsEnabled());
  EXPECT_TRUE(IsNear(element->AnchoredPosition(), Vector2(100, 190)));

  follow->isUI = false;
  // Nothing has moved since the last placement, so the update has to be forced with true.
  follow->UpdatePos(true);
  EXPECT_TRUE(IsNear(element->Position(), OnScreen(2, 3))) << "the offset does not move it in the world";

  follow->DoFollowPos({-1, 1, 9});
  RunFrames();
  EXPECT_TRUE(IsNear(element->Position(), OnScreen(-1, 1)));
  // The z of a followed position is dropped.
  EXPECT_EQ(follow->mFollowPos, Vector3(-1, 1, 0));

  follow->ClearFollow();
  EXPECT_FALSE(follow->IsEnabled());
  // With nothing to follow, even a forced update must simply return.
  follow->UpdatePos(true);
}

TEST_F(Hud, FollowerMovesOnlyWhenItsTargetOrTheZoomChanges) {
  const Handle<RectTransform> element = RectTransform::New("Element", RectTransform::New("Parent"));
  const Handle<HudFollow> follow = element->GetSceneObject()->AddComponent<HudFollow>();
  const Handle<Transform> first = SceneObject::New("First")->GetTransform();
  follow->isUI = true;
  follow->DoFollowTrans(first, {});
  follow->Init(ui, *scene);
  EXPECT_TRUE(IsNear(element->AnchoredPosition(), Vector2(0)));

  const Handle<Transform> second = SceneObject::New("Second")->GetTransform();
  second->SetPosition({1, 0, 0});
  // Second would show at (50, 0), but a new target alone does not cause an update. The element
  // catches up when that target moves.
  follow->DoFollowTrans(second, {});
  RunFrames(2);
  EXPECT_TRUE(IsNear(element->AnchoredPosition(), Vector2(0))) << "re-targeted, with nothing moved";
  second->SetPosition({1, 1, 0});
  RunFrames();
  EXPECT_TRUE(IsNear(element->AnchoredPosition(), Vector2(50, 50)));

  // A zoom moves it too; a destroyed target counts as the origin.
  DestroyNow(second->GetSceneObject());
  scene->orthographicSize = 4.8f;
  RunFrames();
  // At 100 pixels to a unit the target's last place would show at (100, 100), so (0, 0) proves
  // that the origin is used instead.
  EXPECT_TRUE(IsNear(element->AnchoredPosition(), Vector2(0)));
}

TEST_F(Hud, FollowerScalesItsChildrenWithTheZoom) {
  scene->orthographicSize = 9;
  const Handle<RectTransform> element = RectTransform::New("Element", RectTransform::New("Parent"));
  const Handle<Transform> child = RectTransform::New("Child", element);
  child->SetLocalPosition({10, -20, 0});
  child->SetLocalScale({2, 2, 1});
  const Handle<HudFollow> follow = element->GetSceneObject()->AddComponent<HudFollow>();
  follow->isUI = true;
  follow->orthChangeUpdate = true;
  follow->DoFollowTrans(SceneObject::New("Target")->GetTransform(), {});
  follow->Init(ui, *scene);
  EXPECT_EQ(child->LocalPosition(), Vector3(10, -20, 0));

  // Doubling the camera's size halves the picture, so the child's position and all three axes of
  // its scale are multiplied by 9 / 18. Halving and doubling these values is exact in floats,
  // which allows EXPECT_EQ.
  scene->orthographicSize = 18;
  RunFrames();
  EXPECT_EQ(child->LocalPosition(), Vector3(5, -10, 0));
  EXPECT_EQ(child->LocalScale(), Vector3(1, 1, 0.5f));
  scene->orthographicSize = 9;
  RunFrames();
  EXPECT_EQ(child->LocalPosition(), Vector3(10, -20, 0));
  EXPECT_EQ(child->LocalScale(), Vector3(2, 2, 1));
}

TEST_F(Hud, RootFollowsThePanAndStandsStillAtAZoom) {
  const Handle<RectTransform> parent = RectTransform::New("Parent");
  const Handle<RectTransform> root = RectTransform::New("Root", parent);
  root->SetAnchoredPosition({30, 0});
  const Handle<HudRoot> hudRoot = root->GetSceneObject()->AddComponent<HudRoot>();
  EXPECT_FALSE(hudRoot->IsEnabled());
  hudRoot->Init(ui, scene);
  RunFrames();
  // Init takes the camera's place as the starting point, so the root keeps its own 30.
  EXPECT_TRUE(IsNear(root->AnchoredPosition(), Vector2(30, 0)));

  scene->GetTransform()->SetPosition({2, 1, -10});
  RunFrames();
  // A pan of (2, 1) units shifts the root the other way by (100, 50) pixels, from 30 to -70 and
  // from 0 to -50.
  EXPECT_TRUE(IsNear(root->AnchoredPosition(), Vector2(-70, -50)));

  scene->orthographicSize = 4.8f;
  RunFrames();
  EXPECT_TRUE(IsNear(root->AnchoredPosition(), Vector2(-70, -50)));
  // At the new zoom a unit is 100 pixels.
  scene->GetTransform()->SetPosition({3, 1, -10});
  RunFrames();
  // Only the latest unit counts at the new zoom: -70 - 100 = -170. Converting the whole pan of 3
  // units again would give 30 - 300 = -270.
  EXPECT_TRUE(IsNear(root->AnchoredPosition(), Vector2(-170, -50)));
}

TEST_F(Hud, BubbleStaysOnTheScreenAndItsPointerLeansWithinItsBounds) {
  const Handle<RectTransform> bubble = RectTransform::New("Bubble");
  bubble->SetSizeDelta({200, 100});
  // The component is not given the pointer, so it has to find it in this tree.
  const Handle<RectTransform> pointer = RectTransform::New("angle", RectTransform::New("angleRoot", bubble));
  pointer->SetSizeDelta({20, 30});
  pointer->SetLocalPosition({50, -60, 0});
  const Handle<Transform> hero = SceneObject::New("Hero")->GetTransform();
  const Handle<BubbleAnimation> animation = bubble->GetSceneObject()->AddComponent<BubbleAnimation>();

  struct Case {
    float heroX;
    Vector3 place;
    float pointerX;
  };
  // The hero's screen x is 270 + 50 x; the bubble keeps 120 pixels from either edge, and stands the
  // pointer's height above the point it shows.
  for (const Case& c : {Case{-5.2f, {-150, 0, 0}, 14}, Case{0, {0, 0, 0}, 85}, Case{3.4f, {150, 0, 0}, 105},
                        Case{8, {150, 0, 0}, 224}}) {
    SCOPED_TRACE(c.heroX);
    hero->SetPosition({c.heroX, -1.6f, 0});
    animation->Init(hero, ui, scene, {0, 1, 0});
    EXPECT_TRUE(IsNear(bubble->Position(), c.place));
    EXPECT_TRUE(IsNear(pointer->LocalPosition(), {c.pointerX, -60, 0}));
  }
}

TEST_F(Hud, BarTrailsAHitAndASetRateEndsTheTrail) {
  const Handle<Transform> bar = SceneObject::New("Bar")->GetTransform();
  const Handle<Transform> bars =
      SceneObject::New("HP", SceneObject::New("Blood1", bar)->GetTransform())->GetTransform();
  std::map<std::string, Handle<Slider>> sliders;
  // All sliders start full, so the trail has a value of 1 to fall from.
  for (const char* name : {"Down", "UpRed", "UpGreen"}) {
    sliders[name] = Spawn<Slider>(name, bars);
    sliders[name]->SetValue(1);
  }
  const Handle<Transform> hero = SceneObject::New("Hero")->GetTransform();
  hero->SetPosition({1, 2, 0});
  const Handle<BloodAnimation> blood = bar->GetSceneObject()->AddComponent<BloodAnimation>();
  blood->Init(0, hero, ui, scene, {0, 1, 0});
  EXPECT_TRUE(IsNear(bar->Position(), OnScreen(1, 3)));
  EXPECT_TRUE(sliders["UpGreen"]->GetSceneObject()->IsActiveSelf());
  EXPECT_FALSE(sliders["UpRed"]->GetSceneObject()->IsActiveSelf());

  blood->UpdateBloodRate(1.5f - 1);
  EXPECT_EQ(sliders["UpGreen"]->Value(), 0.5f);
  EXPECT_EQ(sliders["Down"]->Value(), 1);
  RunFrames(5);
  // The front slider takes the new rate at once, while Down closes the gap linearly at three times
  // its width per second, so it arrives after a third of a second.
  EXPECT_NEAR(sliders["Down"]->Value(), 0.5f + 0.5f * (1 - 5 * 3 * kStep), 1e-5f);
  RunSeconds(1);
  EXPECT_EQ(sliders["Down"]->Value(), 0.5f);

  // The hit's trail is over, but would still write 0.5 back in every frame.
  blood->SetBloodRate(0.8f);
  RunFrames(3);
  EXPECT_EQ(sliders["Down"]->Value(), 0.8f);
  // UpRed is inactive but gets the rate as well.
  EXPECT_EQ(sliders["UpRed"]->Value(), 0.8f);

  // The hero moves before it is cleared, so a bar that still followed it would leave its place in
  // the next frame.
  hero->SetPosition({-1, 0, 0});
  blood->ClearBlood();
  RunFrames();
  EXPECT_TRUE(IsNear(bar->Position(), OnScreen(1, 3))) << "without a hero it stays";
}

}  // namespace
}  // namespace XFrameWork
