/*
 * Drives small world components frame by frame and checks what they write to transforms, lines,
 * sprites and materials. Moves are started from Lua, and their updates and arrivals come back
 * through a bound game table whose reports the fixture collects. The other fixtures spawn
 * components directly or on a UI canvas, and call some of them from Lua too, where wrong input has
 * to surface as a script error. Where an effect takes time, frames must be run between the action
 * and its check.
 */
#include "engine/gfx/Texture.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Time.h"
#include "scene/world/BuildingClick.h"
#include "scene/world/FxSpriteSettor.h"
#include "scene/world/LineRenderCtrl.h"
#include "scene/world/MapCutUVProgressControl.h"
#include "scene/world/Move.h"
#include "scene/world/XWorldMover.h"
#include "scene/world/XWorldRegionItem.h"
#include "scene/world/XWorldTxtNumber.h"
#include "support/LuaHostTest.h"
#include "support/UITest.h"

namespace XFrameWork {
namespace {

using namespace Engine;

// The game table notes each report as "u<id>" or "e<id>"; `onEnd` may answer an arrival.
constexpr std::string_view kGame = R"(
  reports = {}
  game = {}
  function game:BigWorldObjMoveUpdate(id) reports[#reports + 1] = "u" .. id end
  function game:BigWorldObjMoveEnd(id)
    reports[#reports + 1] = "e" .. id
    if onEnd then onEnd(id) end
  end
  XFrameWork.XLuaManager.BindLua_LGameInterface(game)
  mover = XFrameWork.XWorldMover.Ins
)";

// The script host starts in the constructor because each test evaluates Lua from its first lines
// on. Walker() must be called before reports are compared, since it fills `id`, the text that the
// expected reports are built from.
class WorldMoves : public Testing::LuaHostTest {
 public:
  WorldMoves() { StartLuaHost(kGame); }
  void TearDown() override {
    // Moves that a test leaves registered are dropped first, before the base fixture takes the
    // host down.
    XWorldMover::Ins()->RemoveAllMover();
    LuaHostTest::TearDown();
  }

  // The reports since the last call, with runs of updates of one id counted: "u5x3 e5".
  std::string TakeReports() {
    // Only neighbouring updates of one id are merged. A doubled arrival would stay visible as "e5
    // e5", and an update after an arrival starts a new run. Replacing the table at the end limits
    // the next call to newer reports.
    return Eval(R"(
      local out, last, count = {}, nil, 0
      local function flush() if last then out[#out + 1] = count > 1 and last .. "x" .. count or last end end
      for _, r in ipairs(reports) do
        if r == last and r:sub(1, 1) == "u" then count = count + 1 else flush() last, count = r, 1 end
      end
      flush()
      reports = {}
      return table.concat(out, " "))");
  }

  Handle<Transform> Walker() {
    const Handle<Transform> walker = SceneObject::New("Walker")->GetTransform();
    Expose("walker", walker);
    // Kept as text so that reports can still be compared after the object has been destroyed.
    id = std::to_string(walker->GetInstanceID());
    return walker;
  }

  std::string id;
};

TEST_F(WorldMoves, AMoveReportsEachStepAndItsArrivalAndBlocksTheNextUntilRemoved) {
  const Handle<Transform> walker = Walker();
  Eval("mover:CreateMoveTrans(walker, 4, 2, 0.1)");
  // The walker already has a registered move, so this one is ignored; otherwise it would not end
  // at (4, 0, 2).
  Eval("mover:CreateMoveTrans(walker, -9, -9, 0.1)");
  // A move of 0.1 s takes five frames of 0.02 s. The frames beyond them show that nothing follows
  // the arrival.
  RunFrames(8);
  EXPECT_EQ(walker->Position(), Vector3(4, 0, 2));
  EXPECT_EQ(TakeReports(), "u" + id + "x5 e" + id);

  Eval("mover:CreateMoveTrans(walker, 0, 0, 0.1)");
  RunFrames(8);
  EXPECT_EQ(TakeReports(), "") << "the arrived move stays registered";

  // Removal by instance id frees the walker for another move. Three of its five steps run before
  // it is removed in turn, so the walker stops on the way to the origin.
  Eval("mover:RemoveMoveTrans(walker:GetInstanceID()) mover:CreateMoveTrans(walker, 0, 0, 0.1)");
  RunFrames(3);
  Eval("mover:RemoveMoveTrans(walker:GetInstanceID())");
  RunFrames(5);
  EXPECT_EQ(TakeReports(), "u" + id + "x3") << "removing reports no arrival";
  EXPECT_NE(walker->Position(), Vector3(0));
}

TEST_F(WorldMoves, ScriptsCanChainMovesFromTheArrivalAndADestroyedObjectStillArrives) {
  const Handle<Transform> walker = Walker();
  // Each arrival removes its own move before creating the next, because a registered move would
  // block it. The legs lead to (0, 5), (1, 0) and (2, 0); the third arrival makes `legs` 3 and
  // starts nothing. At two frames a leg, twelve frames are ample. The mover must therefore bear
  // changes to its moves while it is reporting one.
  Eval(R"(
    legs = 0
    onEnd = function(id)
      mover:RemoveMoveTrans(id)
      legs = legs + 1
      if legs < 3 then mover:CreateMoveTrans(walker, legs, 0, 0.04) end
    end
    mover:CreateMoveTrans(walker, 0, 5, 0.04))");
  RunFrames(12);
  EXPECT_EQ(Eval("return legs"), "3");
  EXPECT_EQ(walker->Position(), Vector3(2, 0, 0));
  TakeReports();

  Eval("onEnd = nil mover:CreateMoveTrans(walker, 9, 9, 0.1)");
  RunFrames(2);
  // Two of five updates have been reported by now. Without its object the move still runs out its
  // time and reports the end, but no further updates.
  DestroyNow(walker->GetSceneObject());
  RunFrames(6);
  EXPECT_EQ(TakeReports(), "u" + id + "x2 e" + id);

  Eval("mover:CreateMoveTrans(nil, 1, 1, 1)");
}

// Slots are children named 0, 1 and 2 with their sprite renderers; sprite d is a texture of d + 1 pixels.
class WorldNumbers : public Testing::EngineTest {
 public:
  // A renderer's index is its slot and a sprite's index is its digit, so both loops must add in
  // ascending order.
  WorldNumbers() : number(Spawn<XWorldTxtNumber>("Number")) {
    for (int slot = 0; slot < 3; ++slot)
      number->renders.push_back(Spawn<SpriteRenderer>(std::to_string(slot), number->GetTransform()));
    for (int digit = 0; digit < 10; ++digit)
      number->sprites.push_back(Sprite::New(ImageTexture::New(Image(digit + 1, 1))));
  }

  // The digits shown and the x of each shown slot.
  std::string Shown() const {
    // The digit is recovered as the sprite's index. A sprite that is not in the list would show as
    // 10, the list's size, and so fail the comparison.
    std::string text;
    for (const Handle<SpriteRenderer>& slot : number->renders) {
      if (!slot->GetSceneObject()->IsActiveSelf()) continue;
      const auto digit = std::ranges::find(number->sprites, slot->GetSprite()) - number->sprites.begin();
      text += Concat(digit, "@", slot->GetTransform()->LocalPosition().x, " ");
    }
    return text;
  }

  Handle<XWorldTxtNumber> number;
};

TEST_F(WorldNumbers, LaysOutOneToThreeDigits) {
  // The order of the rows matters, because one component shows them all: 305 after 42 must bring
  // the third slot back, and 9 after 100 must hide two slots again. The zeros in 305 and 100 are
  // digits to show, not empty places.
  for (const auto& [num, shown] : std::vector<std::pair<int, std::string>>{{7, "7@0 "},
                                                                           {42, "4@-0.081 2@0.094 "},
                                                                           {305, "3@-0.175 0@0 5@0.175 "},
                                                                           {100, "1@-0.175 0@0 0@0.175 "},
                                                                           {9, "9@0 "}}) {
    number->SetNum(num);
    EXPECT_EQ(Shown(), shown) << num;
  }
  Expose("number", number);
  EXPECT_THAT(
      ErrorOf("number:SetNum(1000)"),
      testing::HasSubstr("XWorldTxtNumber.SetNum: 1000 is not a number from 0 to 999 (parameter 'num')"));
  EXPECT_NE(ErrorOf("number:SetNum(-1)"), "");
  // With five sprites left, digits 0 to 4 can be drawn, so 8 is refused although it lies within
  // the range of numbers.
  number->sprites.resize(5);
  EXPECT_NE(ErrorOf("number:SetNum(8)"), "");
}

class WorldParts : public Testing::UITest {};

TEST_F(WorldParts, BuildingSqueezesBouncesAndClicksUnlessDragged) {
  const Handle<UIImage> image = Testing::AddImage(*canvas, {100, 100, 200, 200});
  // Get adds the component on the first call and returns that same one on the second.
  const Handle<BuildingClick> building = BuildingClick::Get(*image->GetSceneObject());
  EXPECT_EQ(BuildingClick::Get(*image->GetSceneObject()), building);
  Expose("building", building);
  Eval("clicks = 0 building.ClickDelegate = function(go) clicks = clicks + 1 clicked = go end");
  Transform& transform = *image->GetTransform();

  Press({200, 200});
  RunFrames(10);
  EXPECT_TRUE(building->isPointDown);
  EXPECT_NEAR(transform.LocalScale().x, 0.95f, 1e-3f);
  Release();
  // The release sets off a bounce that overshoots: above full size after two frames, and exactly 1
  // after six.
  RunFrames(2);
  EXPECT_GT(transform.LocalScale().x, 1) << "halfway through the bounce";
  RunFrames(4);
  EXPECT_EQ(transform.LocalScale(), Vector3(1));
  EXPECT_EQ(Eval("return clicks, clicked == building.sceneObject"), "1 true");

  // Moving 50 units while pressed turns the press into a drag. That drops the click, yet the scale
  // and the pressed flag must still return to rest.
  Press({200, 200});
  MoveTo({250, 200}, 5);
  Release();
  RunFrames(10);
  EXPECT_EQ(Eval("return clicks"), "1");
  EXPECT_EQ(transform.LocalScale(), Vector3(1));
  EXPECT_FALSE(building->isPointDown);
}

TEST_F(WorldParts, ArcsHaveTenSegmentsToAUnitAndPointsKeepTheCount) {
  const Handle<LineRenderer> line = Spawn<LineRenderer>("Line");
  const Handle<LineRenderCtrl> ctrl = Testing::Add<LineRenderCtrl>(line);
  line->SetPositionCount(3);
  // Ten segments to a unit make 0.05 * 10 = 0.5, less than one segment, so the line is left with
  // its three points.
  ctrl->SetPos({0, 0, 0}, {0.05f, 0, 0}, {0, 1, 0}, *line->GetTransform());
  EXPECT_EQ(line->PositionCount(), 3);

  // A distance of 1 gives ten segments and so eleven points. The third argument is the control
  // point of a quadratic curve: halfway, 0.5 * (0.5, 2) + 0.25 * (1, 0) = (0.5, 1), so the curve
  // reaches half the control point's height.
  ctrl->SetPos({0, 0, 0}, {1, 0, 0}, {0.5f, 2, 0}, *line->GetTransform());
  ASSERT_EQ(line->PositionCount(), 11);
  EXPECT_EQ(line->GetPosition(10), Vector3(1, 0, 0));
  EXPECT_EQ(line->GetPosition(5), Vector3(0.5f, 1, 0));

  ctrl->SetPos({0, 0, 0}, {std::nanf(""), 0, 0}, {0, 0, 0}, *line->GetTransform());
  EXPECT_EQ(line->PositionCount(), 11) << "NaN counts as no length";
  // 5000 units would ask for 50,000 segments. Such lengths are refused before the line's count is
  // touched.
  for (const float far : {5000.f, kInfinity})
    EXPECT_THROW(ctrl->SetPos({0, 0, 0}, {far, 0, 0}, {0, 0, 0}, *line->GetTransform()), RangeError);
  EXPECT_EQ(line->PositionCount(), 11);
  EXPECT_THROW(ctrl->SetPos({}, {}, {}, *SceneObject::New()->GetTransform()), NullError);

  // Neither one point nor twenty change the count of eleven: a short list leaves the rest of the
  // line alone, and points beyond the end are dropped.
  ctrl->SetPoints({{7, 7, 7}});
  ctrl->SetPoints(std::vector<Vector3>(20, {3, 3, 3}));
  EXPECT_EQ(line->PositionCount(), 11);
  EXPECT_EQ(line->GetPosition(10), Vector3(3));

  ctrl->SetLineColor(1, 0, 0, 0.5f);
  EXPECT_EQ(line->endColor, Color(1, 0, 0, 0.5f));
  ctrl->SetLineSpeed(2);
  EXPECT_EQ(line->GetMaterial()->GetFloat("_ScrollSpeed"), 2);
}

TEST_F(WorldParts, MaterialDriversWriteTheirOwnValues) {
  const Handle<ParticleSystem> particles = Spawn<ParticleSystem>("Particles");
  const Handle<FxSpriteSettor> settor = particles->GetSceneObject()->AddComponent<FxSpriteSettor>(
      [&](FxSpriteSettor& s) { s.Render = particles; });
  const Handle<ImageTexture> sheet = ImageTexture::New(Image(100, 50));
  settor->SetSprite(Sprite::New(sheet, SpriteLayout{Rect{25, 10, 50, 20}}));
  // Scale comes first, then offset, both as fractions of the sheet: 50/100, 20/50, 25/100 and
  // 10/50.
  const Vector4 st = particles->GetPropertyBlock().GetVector(FxSpriteSettor::MAIN_ST_ID);
  EXPECT_LT(glm::distance(st, Vector4(0.5f, 0.4f, 0.25f, 0.2f)), 1e-6f);
  EXPECT_EQ(particles->GetPropertyBlock().GetTexture(FxSpriteSettor::MAIN_TEX_ID), sheet);
  settor->SetSprite(nullptr);
  EXPECT_TRUE(particles->GetPropertyBlock().IsEmpty());

  const Handle<SpriteRenderer> sprite = Spawn<SpriteRenderer>("Cut");
  const Handle<MapCutUVProgressControl> progress = Testing::Add<MapCutUVProgressControl>(sprite);
  // The value is clamped to 1 before it is stored, so the field and the shader property agree.
  progress->SetProgress(1.7f);
  EXPECT_EQ(progress->progress, 1);
  EXPECT_EQ(sprite->GetPropertyBlock().GetFloat("_Progress"), 1);

  const Handle<UIImage> region = Testing::AddImage(*canvas, {0, 0, 10, 10});
  const Handle<Material> shared = region->GetMaterial();
  const Handle<XWorldRegionItem> item = Testing::Add<XWorldRegionItem>(region);
  item->SetColor({0, 1, 0, 1}, 3);
  // Colouring gives the image a material of its own, so that others using the shared one keep
  // their look.
  const Handle<Material> own = region->GetMaterial();
  EXPECT_NE(own, shared);
  EXPECT_EQ(own->GetColor("_MainColor"), Color(0, 1, 0, 1));
  EXPECT_EQ(own->GetFloat("_MaskAlphaScale"), 3);
  DestroyNow(item);
  // The item owns that material and destroys it with itself. The handle held here does not keep it
  // alive, and turns false.
  FlushDestroyed();
  EXPECT_FALSE(own);
}

TEST_F(WorldParts, MoveSlidesAtAnEvenSpeedWithItsDepthFollowingY) {
  const Handle<Move> move = Spawn<Move>("Mover");
  // The second argument is the duration in seconds. Depth is taken from y on the way, not from the
  // target's z, so the move ends at z = 4 although 0 was given.
  move->Init({3, 4, 0}, 1);
  RunSeconds(0.5f);
  EXPECT_NEAR(move->GetTransform()->Position().x, 1.5f, 1e-4f);
  EXPECT_NEAR(move->GetTransform()->Position().z, 2, 1e-4f);
  RunSeconds(1);
  EXPECT_EQ(move->GetTransform()->Position(), Vector3(3, 4, 4));
  // A duration of zero must arrive at once rather than divide by it.
  move->Init({-1, 0, 0}, 0);
  RunFrames();
  EXPECT_EQ(move->GetTransform()->Position(), Vector3(-1, 0, 0));
}

TEST_F(WorldParts, PartsAddedBeforeWhatTheyDriveSayWhatTheyNeedAndServeOnceTheyHaveIt) {
  const Handle<ImageTexture> sheet = ImageTexture::New(Image(100, 50));
  Expose("sheet", sheet);
  // The component is added without its renderer. The call logs an error that names the object, and
  // the component remains usable once Render is assigned.
  Eval(R"(
    late = Engine.SceneObject.New("Late")
    settor = late:AddComponent(XApp.FxSpriteSettor)
    settor:SetTexture(sheet, {x = 1, y = 1, z = 0, w = 0}))");
  EXPECT_THAT(TakeErrors(),
              testing::ElementsAre(testing::StartsWith("[Late]FxSpriteSettor: Render is null\n")));
  Eval(R"(
    settor.Render = late:AddComponent(Engine.ParticleSystem)
    settor:SetTexture(sheet, {x = 0.5, y = 1, z = 0, w = 0}))");
  const auto particles = SceneObject::Find("Late")->GetComponent<ParticleSystem>();
  EXPECT_EQ(particles->GetPropertyBlock().GetTexture(FxSpriteSettor::MAIN_TEX_ID), sheet);

  const Handle<SceneObject> region = Testing::AddRect(*canvas, {0, 0, 10, 10}, "Region")->GetSceneObject();
  Expose("region", region);
  Eval("item = region:AddComponent(XFrameWork.XWorldRegionItem)");
  EXPECT_THAT(TakeLines(LogType::Warning),
              testing::ElementsAre(testing::HasSubstr("XWorldRegionItem on 'Region' has no UIImage")));
  EXPECT_THAT(ErrorOf("item:SetColor({r = 0, g = 1, b = 0, a = 1}, 3)"),
              testing::HasSubstr("has no UIImage"));
  // The image is looked up again when a colour is set, so one added after the item still serves.
  Eval("region:AddComponent(Engine.UIImage) item:SetColor({r = 0, g = 1, b = 0, a = 1}, 3)");
  EXPECT_EQ(region->GetComponent<UIImage>()->GetMaterial()->GetColor("_MainColor"), Color(0, 1, 0, 1));
}

}  // namespace
}  // namespace XFrameWork
