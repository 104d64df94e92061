/*
 * Tests particles, lines, particle masks, touch effects and clip relays, most of them by drawing a
 * frame and looking at single pixels. Objects come from JSON templates, and simulated time is run
 * between drawing and checking because emission, fading and mask updates depend on it. Pixels are
 * picked just inside and just outside an expected edge, so a shift of one unit shows. The clip
 * tests draw nothing and read the clip rectangle and the culled flag from the renderers.
 */
#include "engine/assets/BuiltinAssets.h"
#include "engine/host/Application.h"
#include "engine/host/InputFeed.h"
#include "engine/particles/LineRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Template.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollView.h"
#include "support/PixelTest.h"
#include "support/UITest.h"
#include "ui/effects/XUIClipProxy.h"
#include "ui/effects/XUIMaskAgent.h"
#include "ui/effects/XUIParticleMask.h"
#include "ui/effects/XUIParticleMaskRect.h"
#include "ui/effects/XUITouchEffect.h"

namespace {

using namespace Engine;
using namespace Testing;
using namespace XFrameWork;

Handle<SceneObject> Make(std::string_view json, const Handle<Transform>& parent = nullptr) {
  return Template::Instantiate(*Template::Parse(json, "Test.prefab", BuiltinAssets::Resolve), parent);
}

using Particles = PixelTest;

TEST_F(Particles, ACycleEmitsItsBurstAndRateAndStartsAgainOnActivation) {
  const auto object = Make(R"({"components": [{"$type": "Engine.ParticleSystem", "loop": false,
      "duration": 0.5, "burst": 3, "rate": 9, "lifetime": [1, 1]}]})");
  const auto system = object->GetComponent<ParticleSystem>();
  // The burst of 3 and half a second at 9 a second, 4.5 cut to 4, give 7 particles. None has
  // reached its lifetime of 1 s yet, while another second later the last one has, and without a
  // loop the system is then over.
  RunSeconds(0.8f);
  EXPECT_EQ(system->ParticleCount(), 7);
  RunSeconds(1);
  EXPECT_FALSE(system->IsAlive());

  object->SetActive(false);
  object->SetActive(true);
  // One frame is enough for the burst of the new cycle. Stop then ends the steady rate but leaves
  // the 3 particles flying.
  RunFrames();
  system->Stop();
  RunSeconds(0.4f);
  EXPECT_EQ(system->ParticleCount(), 3);
  // Three particles are alive already, so adding the largest int to them would overflow. The
  // request has to be cut to the room that is left.
  system->Emit(INT32_MAX);
  EXPECT_EQ(system->ParticleCount(), system->maxParticles);
}

TEST_F(Particles, TheyFlyStayBehindInWorldSpaceAndTakeTheScriptsColours) {
  const auto object = Make(R"({"transform": {"localPosition": [16, 8, 0], "localScale": [2, 2, 2]},
      "components": [{"$type": "Engine.ParticleSystem", "burst": 1, "rate": 0, "worldSpace": true,
      "shape": "Cone", "coneAngle": 0, "startSpeed": [20, 20], "startSize": [4, 4]}]})");
  Expose("effect", object);
  // The start colour and the object's colour multiply: (1, 1, 0) by (0, 1, 1) gives green. The
  // alpha of 0 in the second does not hide the particle, and a nil object is passed over without
  // an error.
  Eval(R"(local util = XFrameWork.XUtility
    util.SetParticleStartColorByColor(effect:GetComponent(Engine.ParticleSystem), Engine.Color.New(1, 1, 0))
    util.SetParticleObjColor(effect, Engine.Color.New(0, 1, 1, 0))
    util.SetParticleObjColor(nil, Engine.Color.New(0, 0, 0)))");
  RunFrames(25);
  // Moves the emitter away after the burst. In world space the particle must stay near x = 16,
  // where the doubled size of 8 reaches from 12 to 20 and so covers x = 13, which a size of 4
  // would not.
  object->GetTransform()->SetPosition({50, 50, 0});
  DrawFrame();
  EXPECT_THAT(Pixel(13, 30), IsColor(kGreen));
  EXPECT_THAT(Pixel(16, 22), IsColor(kBlack));
}

TEST_F(Particles, ALineKeepsItsCountAndItsWidthRoundACorner) {
  const auto line = Spawn<LineRenderer>();
  line->startWidth = line->endWidth = 8;
  line->startColor = kRed;
  line->endColor = kBlue;
  line->SetPositionCount(4);
  // Five points for a count of 4, so the last is dropped and {20, 48} stays black. The repeated
  // corner makes a segment without length, which must not spoil the width or the direction there.
  line->SetPositions({{8, 8, 0}, {48, 8, 0}, {48, 8, 0}, {48, 48, 0}, {8, 48, 0}});
  DrawFrame();
  EXPECT_THAT(Pixel(8, 11), IsColor(kRed));
  // The outer corner, which is filled because the half width of 4 reaches x = 52 and y = 4. It
  // lies 40 units along a line of 80, hence half red and half blue.
  EXPECT_THAT(Pixel(51, 4), IsColor({0.5f, 0, 0.5f}, 0.05f));
  EXPECT_THAT(Pixel(45, 47), IsColor(kBlue));
  EXPECT_THAT(Pixel(20, 13), IsColor(kBlack));
  EXPECT_THAT(Pixel(20, 48), IsColor(kBlack));
  EXPECT_THROW(line->SetPositionCount(-1), RangeError);

  line->SetSharedMaterial(Material::New(BuiltinAssets::Find<Shader>("Builtin/Line.shader")));
  DrawFrame();
  EXPECT_THAT(Pixel(8, 11), IsColor(kRed));
}

TEST_F(Particles, MasksFollowTheViewsAboveThemAxisByAxis) {
  using Type = XUIParticleMaskRect::UIParticleMaskRectType;
  // Puts the world's origin at pixel 32, the middle of the picture.
  camera->GetTransform()->SetPosition({0, 0, -10});
  const auto addView = [](const Handle<Transform>& parent, Vector2 size, Type type) {
    const auto view = SceneObject::New("View", parent)->AddComponent<ScrollView>();
    view->GetRectTransform().SetSizeDelta(size);
    Add<XUIParticleMaskRect>(view)->rectType = type;
    return view->GetTransform();
  };
  // Going up from the particles, the list limits the height, the Next view is passed over and the
  // carousel limits the width. Both axes are settled by then, so the outermost view of 1 by 1 must
  // have no say.
  const auto unreached = addView(nullptr, {1, 1}, Type::Self);
  const auto carousel = addView(unreached, {8, 2}, Type::Horizontal);
  const auto list = addView(addView(carousel, {1, 1}, Type::Next), {2, 12}, Type::Vertical);
  Make(R"({"components": [{"$type": "XUIParticleSort", "particleMask": true}], "children": [{"components": [
      {"$type": "Engine.ParticleSystem", "burst": 1, "startSpeed": [0, 0], "startSize": [60, 60]}]}]})",
       list);
  DrawFrame();
  // The particle of 60 units is larger than every mask, so the edges seen are the mask's: 8 / 2 =
  // 4 units to the right ends after pixel 35, and 12 / 2 = 6 units up ends after pixel 37.
  EXPECT_THAT(Pixel(35, 37), IsColor(kWhite));
  EXPECT_THAT(Pixel(36, 37), IsColor(kBlack));
  EXPECT_THAT(Pixel(35, 38), IsColor(kBlack));

  // The list now reaches from 2 to 14, of which the mask keeps up to 10, so pixel 41 is the last
  // one lit. The frame drawn at once still shows the old mask, which is brought up to date only
  // after a short while.
  list->SetPosition({0, 8, 0});
  DrawFrame();
  EXPECT_THAT(Pixel(35, 41), IsColor(kBlack));
  RunSeconds(0.1f);
  DrawFrame();
  EXPECT_THAT(Pixel(35, 41), IsColor(kWhite));
  EXPECT_THAT(Pixel(35, 42), IsColor(kBlack)) << "10 units is as far as any mask reaches";
}

TEST_F(Particles, SortingAddsTheOrdersFoundAtFirst) {
  const auto effect = Make(R"({"components": [{"$type": "XUIParticleSort", "internalInitSorting": true}],
      "children": [{"active": false, "components": [{"$type": "Engine.ParticleSystem", "sortingOrder": 2}]}]})");
  const auto late = Spawn<LineRenderer>("Late", effect->GetTransform());
  // Added after the sort component noted the orders, so this 7 is not among them and is
  // overwritten: the line gets 100 + 1. The particle system was there from the start, though
  // inactive, and keeps its 2 on top: 100 + 2 + 1 = 103.
  late->sortingOrder = 7;
  Expose("effect", effect);
  Eval(
      "local sort = effect:GetComponent(XFrameWork.XUIParticleSort) sort:SetParentOrder(100) "
      "sort:UpdateSorting()");
  EXPECT_EQ(effect->GetComponentInChildren<ParticleSystem>(true)->sortingOrder, 103);
  EXPECT_EQ(late->sortingOrder, 101);
  EXPECT_EQ(late->SortingLayerName(), "UIWnd");
}

class TapEffects : public PixelTest {
 protected:
  void SetUp() override {
    camera->orthographicSize = 1;
    const auto object = Make(R"({"components": [
        {"$type": "XSimplePool", "itemTemplate": {"asset": "Builtin/TapEffect.prefab"}},
        {"$type": "XUITouchEffect", "effectPool": ".", "effectWaitTime": 0.5, "_enableDrag": true}]})");
    taps = object->GetComponent<XUITouchEffect>();
    taps->uiCamera = camera;
    trail = Template::Instantiate(*BuiltinAssets::Find<SceneObject>("Builtin/TapTrail.prefab"));
    taps->SetDragObject(trail);
    // Instance leads the scripts to the component just made, and touches counts how often
    // TouchDelegate is called.
    Eval(
        "taps, touches = XFrameWork.XUITouchEffect.Instance, 0 "
        "taps.TouchDelegate = function() touches = touches + 1 end");
  }

  Handle<XUITouchEffect> taps;
  Handle<SceneObject> trail;
};

TEST_F(TapEffects, ATouchSparklesAndDrawsATrailThatOutlivesARest) {
  InputFeed::TouchDown(0, {20, 32});
  RunFrames(5);
  DrawFrame();
  EXPECT_GT(Pixel(20, 32).r, 0.3f);
  // Longer than effectWaitTime, so the sparkle is back in the pool while the finger is still down.
  RunSeconds(0.6f);
  EXPECT_EQ(taps->effectPool->objectOutCount, 0);

  // The finger has rested for 0.6 s, yet the next move must still draw a trail. Pixel 55 lies
  // between the old place and the new one, and it is black again once the trail has faded.
  InputFeed::TouchMove(0, {60, 32});
  DrawFrame();
  EXPECT_GT(Pixel(55, 32).r, 0.5f);
  RunSeconds(0.3f);
  DrawFrame();
  EXPECT_THAT(Pixel(55, 32), IsColor(kBlack));

  InputFeed::TouchUp(0);
  RunFrames(3);
  EXPECT_FALSE(trail->IsActiveSelf());
  // Only the touch down counts, not the move or the release.
  EXPECT_EQ(Eval("return touches"), "1");
}

TEST_F(TapEffects, LosingFocusOrSwitchingOffHidesThemButTouchesAreStillTold) {
  InputFeed::MouseMove({32, 32});
  InputFeed::MouseDown();
  RunFrames(2);
  EXPECT_TRUE(trail->IsActiveSelf());
  Application::events.focus(false);
  EXPECT_FALSE(trail->IsActiveSelf());

  // Plays one effect by hand and then switches them off. The count of 2 below is that effect and
  // the one from the first press: both are still out of the pool but no longer visible. The second
  // press adds none, though the delegate hears it.
  Eval("XFrameWork.XUITouchEffect.DoPlayTouchEffect() taps.enableTouchEffect = false");
  InputFeed::MouseUp();
  InputFeed::MouseDown();
  RunFrames(3);
  DrawFrame();
  EXPECT_THAT(Pixel(32, 32), IsColor(kBlack));
  EXPECT_EQ(taps->effectPool->objectOutCount, 2);
  EXPECT_EQ(Eval("return touches"), "2");
}

using ClipRelays = UITest;

TEST_F(ClipRelays, AProxyClipsItsListOutsideTheMaskUntilTheMaskGoes) {
  // The two proxies name each other, so passing the clip on must come to an end instead of going
  // round. Far sits outside the masked view and can get its clip only through a proxy's list.
  const auto root = Make(R"({"children": [
      {"name": "View", "components": [{"$type": "Engine.RectMask"}], "children": [
        {"name": "A", "components": [{"$type": "XUIClipProxy", "_manualMaskables": ["B", "Far"]}]}]},
      {"name": "B", "components": [{"$type": "XUIClipProxy", "_manualMaskables": ["View/A"]}]},
      {"name": "Far", "components": [{"$type": "Engine.UIImage"}]}]})",
                         canvas->GetTransform());
  const auto far = root->GetComponentInChildren<UIImage>();
  // Well outside the mask, so that a clip that arrives also culls the image.
  far->GetTransform()->SetLocalPosition({500, 0, 0});
  RunFrames(2);
  EXPECT_TRUE(far->GetRenderer().ClipRect());
  EXPECT_TRUE(far->GetRenderer().IsCulled());
  // Switching the mask off has to travel the same way and lift both the clip and the culling, or
  // the image would stay hidden.
  root->GetComponentInChildren<RectMask>()->SetEnabled(false);
  RunFrames(2);
  EXPECT_FALSE(far->GetRenderer().ClipRect());
  EXPECT_FALSE(far->GetRenderer().IsCulled());
}

TEST_F(ClipRelays, OnlyAnAgentReachesGraphicsThatComeLater) {
  const auto proxy = Add<XUIClipProxy>(AddRect(*canvas, {0, 0, 9, 9}));
  const auto agent = Add<XUIMaskAgent>(AddRect(*canvas, {0, 0, 9, 9}));
  // Both images are added after their relay. The agent looks below itself when it is given a
  // rectangle, so it finds its image, and the proxy does not.
  const auto belowProxy = AddImage(*proxy, {0, 0, 5, 5}), belowAgent = AddImage(*agent, {0, 0, 5, 5});
  proxy->SetClipRect({1, 2, 3, 4}, true);
  agent->SetClipRect({1, 2, 3, 4}, true);
  EXPECT_FALSE(belowProxy->GetRenderer().ClipRect());
  EXPECT_EQ(belowAgent->GetRenderer().ClipRect(), (Rect{1, 2, 3, 4}));
}

}  // namespace
