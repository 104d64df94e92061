/*
 * Checks sprite sheet playback, the flashing and tinting of skeletons, click and drag callbacks,
 * and the helper that plays animator states. The tests advance simulated time by frames or seconds
 * and then read the result from the renderer's property block, the animator's state or a list kept
 * in Lua. The expected values depend on the frame step, which is global and which one test
 * changes, so the fixture puts it back. A second fixture builds on the first and adds one skeleton
 * with two materials to switch between.
 */
#include "engine/anim/SkeletonAnimation.h"
#include "engine/reflect/JsonValue.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "scene/anim/SkeletonClick.h"
#include "scene/anim/XAniHelper.h"
#include "scene/anim/XSheetAnimator.h"
#include "scene/anim/XSkeletonObject.h"
#include "support/UITest.h"

namespace XFrameWork {
namespace {

using namespace Engine;

class AnimationParts : public Testing::UITest {
 public:
  // The step is put back here and not at the end of the test, so that it happens after a failed or
  // aborted test as well.
  ~AnimationParts() override { Time::SetStep(kStep); }

  // The renderer exists before the animator, and the fields are filled in AddComponent's callback,
  // so a test can check the first cell without running a frame. With an empty initial name nothing
  // plays.
  Handle<XSheetAnimator> Sheet(std::vector<XSheetAnimator::Animation> animations, std::string initial = "") {
    const Handle<MeshRenderer> renderer = Spawn<MeshRenderer>("Sheet");
    return renderer->GetSceneObject()->AddComponent<XSheetAnimator>([&](XSheetAnimator& sheet) {
      sheet.Columns = 4;
      sheet.Rows = 2;
      sheet.Animations = std::move(animations);
      sheet.InitialAnimation = std::move(initial);
    });
  }

  // The vector holds columns, rows, and the column and row of the current cell. Cell 5 of a 4 by 2
  // sheet is 5 % 4 = 1 and 5 / 4 = 1, which gives (4, 2, 1, 1).
  static Vector4 FrameData(const XSheetAnimator& sheet) {
    return sheet.GetComponent<MeshRenderer>()->GetPropertyBlock().GetVector("_FrameData");
  }

  static Handle<AnimationClip> Clip(std::string name, float length) {
    const Handle<AnimationClip> clip = NewAsset<AnimationClip>();
    clip->SetName(std::move(name));
    // The length goes in through the same field reader that templates use, as in {"length": 0.5}.
    const JsonDocument json(Concat(R"({"length": )", length, "}"));
    Template::ReadFields(clip.Get(), ClassOf<AnimationClip>(), json.Root(), "test", {});
    return clip;
  }
};

TEST_F(AnimationParts, SheetShowsItsCellsOneAFrameAtMost) {
  const Handle<XSheetAnimator> sheet =
      Sheet({{"walk", 0, 3, 10, true}, {"fall", 5, 6, 10, false}, {"cell", 6, 6, 1, false}}, "walk");
  EXPECT_TRUE(sheet->IsEnabled());
  EXPECT_EQ(FrameData(*sheet), Vector4(4, 2, 0, 0));

  // Frames of a quarter second are longer than a cell: one cell a frame, the backlog carried over.
  Time::SetStep(0.25f);
  std::vector<float> columns;
  for (int frame = 0; frame < 5; ++frame) {
    RunFrames();
    columns.push_back(FrameData(*sheet).z);
  }
  // At 10 cells a second a step of 0.25 s is worth 2.5 cells, yet each frame moves on by one, and
  // the loop wraps from cell 3 to cell 0.
  EXPECT_THAT(columns, testing::ElementsAre(1, 2, 3, 0, 1));

  // An unknown name returns false and leaves the current cell showing.
  EXPECT_FALSE(sheet->PlayAnimation("jump"));
  EXPECT_EQ(FrameData(*sheet).z, 1);
  EXPECT_TRUE(sheet->PlayAnimation("fall"));
  EXPECT_EQ(FrameData(*sheet), Vector4(4, 2, 1, 1));
  RunFrames(3);
  EXPECT_FALSE(sheet->IsEnabled()) << "a range that does not loop ends on its last cell";
  // Cell 6 is column 2 of row 1. It stays on show after the animator has disabled itself, and
  // playing the range again enables it and starts from cell 5.
  EXPECT_EQ(FrameData(*sheet), Vector4(4, 2, 2, 1));
  EXPECT_TRUE(sheet->PlayAnimation("fall"));
  EXPECT_TRUE(sheet->IsEnabled());
  EXPECT_EQ(FrameData(*sheet).z, 1);

  const Handle<XSheetAnimator> idle = Sheet({{"walk", 0, 3, 10, true}});
  EXPECT_FALSE(idle->IsEnabled());
  EXPECT_EQ(FrameData(*idle), Vector4(4, 2, 0, 0));
  const Handle<XSheetAnimator> empty = Sheet({});
  EXPECT_FALSE(empty->IsEnabled());
  // Only the sheet without animations logs this. The idle one, which has a range but no initial
  // name, stays silent on cell 0.
  EXPECT_THAT(TakeErrors(), testing::ElementsAre("没有定义任何动画动作！"));

  // A script adds the animator first, and then its animations and its renderer.
  EXPECT_EQ(Eval(R"(
    local late = Engine.SceneObject.New("Late"):AddComponent(XFrameWork.XSheetAnimator)
    local fall = XFrameWork.XSheetAnimator.Animation.New()
    fall.Name, fall.StartIndex, fall.EndIndex, fall.FramesPerSecond = "fall", 5, 6, 10
    late.Columns, late.Rows, late.Animations = 4, 2, {fall}
    late.sceneObject:AddComponent(Engine.MeshRenderer)
    return late:PlayAnimation("fall"))"),
            "true");
  EXPECT_EQ(FrameData(*SceneObject::Find("Late")->GetComponent<XSheetAnimator>()), Vector4(4, 2, 1, 1));
  // The error stems from adding the component before its list was set; the later PlayAnimation
  // works all the same.
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(FromScript("没有定义任何动画动作！")));
}

class Skeletons : public AnimationParts {
 public:
  Skeletons() {
    flash->SetColor("_FillColor", {1, 0, 0, 1});
    flash->SetFloat("_FillPhase", 0.8f);
    renderer->SetSharedMaterial(base);
    renderer->GetSceneObject()->AddComponent<SkeletonAnimation>();
    skeleton = renderer->GetSceneObject()->AddComponent<XSkeletonObject>();
  }

  // The phase is read from the renderer's own block. The 0.8 stored in the flash material is the
  // value that the fade heads for.
  float FillPhase() const { return renderer->GetPropertyBlock().GetFloat("_FillPhase"); }
  // What the renderer draws in place of its base material.
  Handle<Material> Drawn() const { return renderer->substituteMaterial(base); }

  // Two separate copies, so that comparing handles tells which material is in use. The members are
  // initialised before the constructor body, which relies on all but the last of them.
  Handle<Material> base = Material::DefaultMesh()->Copy();
  Handle<Material> flash = Material::DefaultMesh()->Copy();
  Handle<MeshRenderer> renderer = Spawn<MeshRenderer>("Skeleton");
  Handle<XSkeletonObject> skeleton;
};

TEST_F(Skeletons, FlashFadesInAndOutAndTheBaseMaterialReturns) {
  skeleton->SetSkeletonMaterial(flash, 0.2f);
  EXPECT_EQ(renderer->SharedMaterial(), flash);
  EXPECT_EQ(Drawn(), flash);
  EXPECT_EQ(FillPhase(), 0);
  // Half of the 0.2 s fade has passed here, and the next 0.12 s carry it past its end, where the
  // phase must rest on 0.8.
  RunSeconds(0.1f);
  EXPECT_GT(FillPhase(), 0.1f);
  EXPECT_LT(FillPhase(), 0.8f);
  RunSeconds(0.12f);
  EXPECT_NEAR(FillPhase(), 0.8f, 1e-6f);
  EXPECT_EQ(renderer->GetPropertyBlock().GetColor("_FillColor"), Color(1, 0, 0, 1));

  skeleton->SetDefaultMaterial(0.2f);
  EXPECT_NEAR(FillPhase(), 0.8f, 1e-6f);
  RunSeconds(0.1f);
  EXPECT_LT(FillPhase(), 0.8f);
  // The flash material has to stay until the phase is 0, or the fade out would be cut short.
  EXPECT_EQ(renderer->SharedMaterial(), flash);
  RunSeconds(0.12f);
  EXPECT_EQ(FillPhase(), 0);
  EXPECT_EQ(renderer->SharedMaterial(), base);
  EXPECT_EQ(Drawn(), base);
}

TEST_F(Skeletons, TintRestoresOnceAfterTheLastCallAndNeverWritesNaN) {
  // Differs from the 0.5 of the tints below, so that a restored phase can be told from a tinted
  // one.
  skeleton->DefaultSkinPhase = 0.25f;
  Expose("skeleton", skeleton);
  Eval("skeleton:SetSkinColor({r = 1, g = 0, b = 0, a = 1}, 1, 0.5, 0.3)");
  RunSeconds(0.2f);
  skeleton->SetSkinColor({1, 0, 0, 1}, 1, 0.5f, 0.3f, 0, false);
  // The first call would restore at 0.3 s. The second, made at 0.2 s, moves that to 0.5 s, so the
  // tint still holds at 0.46 s and is gone at 0.52 s.
  RunSeconds(0.26f);
  EXPECT_EQ(renderer->GetPropertyBlock().GetFloat("_SkinPhase"), 0.5f) << "the first restore was cancelled";
  RunSeconds(0.06f);
  EXPECT_EQ(renderer->GetPropertyBlock().GetFloat("_SkinPhase"), 0.25f);
  EXPECT_EQ(renderer->GetPropertyBlock().GetColor("_FillColor"), Color(1, 1, 1, 1));

  // A tint without a fade, while one runs, leaves the fade its duration.
  skeleton->SetSkeletonMaterial(flash, 0.2f);
  RunFrames(2);
  skeleton->SetSkinColor({0, 0, 1, 1}, 0.6f, 0, 0, 0, false);
  RunSeconds(0.3f);
  // The running fade ends on the tint's 0.6 and not on the material's 0.8. A NaN would fail this
  // comparison too.
  EXPECT_NEAR(FillPhase(), 0.6f, 1e-6f);
}

TEST_F(AnimationParts, SkeletonClickReportsNoReleaseOrClickAfterADrag) {
  const Handle<UIImage> image = Testing::AddImage(*canvas, {100, 100, 200, 200});
  Expose("click", SkeletonClick::Get(*image->GetSceneObject()));
  Eval(R"(
    calls = {}
    local function note(name) return function() calls[#calls + 1] = name end end
    for _, name in ipairs {"onClick", "onClickBegin", "onClickEnd", "onBeginDrag", "onDrag", "onEndDrag"} do
      click[name] = note(name)
    end)");
  // Reads and clears the list in one go, so each check sees only the calls since the last one.
  const auto takeCalls = [&] { return Eval("local all = table.concat(calls, ' ') calls = {} return all"); };

  Tap({200, 200});
  EXPECT_EQ(takeCalls(), "onClickBegin onClickEnd onClick");
  Press({200, 200});
  // Three moves give three onDrag calls. Once the drag has begun, the release brings neither
  // onClickEnd nor onClick.
  MoveTo({260, 200}, 3);
  Release();
  EXPECT_EQ(takeCalls(), "onClickBegin onBeginDrag onDrag onDrag onDrag onEndDrag");
  EXPECT_EQ(Eval("return click.isMoving"), "true");
}

TEST_F(AnimationParts, AniHelperPlaysWaitsFollowsUpAndCallsBack) {
  const Handle<AnimatorController> controller = NewAsset<AnimatorController>();
  // States and clips differ in case on purpose: GetAniTime and GetAniNames answer with clip names,
  // while playing and IsInState go by state names.
  controller->layers = {{{{"idle", Clip("Idle", 0.5f)}, {"attack", Clip("Attack", 0.3f)}}}};
  const Handle<Animator> animator = Spawn<Animator>("Hero");
  animator->SetController(controller);
  EXPECT_EQ(XAniHelper::GetAniTime(animator, "Attack"), 0.3f);
  EXPECT_EQ(XAniHelper::GetAniTime(animator, "Missing"), 0);
  EXPECT_THAT(XAniHelper::GetAniNames(animator, false), testing::ElementsAre("Idle", "Attack"));
  // The flag asks for sorted names; without it they come in the order of the states.
  EXPECT_THAT(XAniHelper::GetAniNames(animator, true), testing::ElementsAre("Attack", "Idle"));
  EXPECT_TRUE(XAniHelper::GetAniNames(nullptr, true).empty());
  EXPECT_TRUE(XAniHelper::GetAniStateNames(animator, 0, true).empty());

  Expose("animator", animator);
  Eval("XFrameWork.XAniHelper.PlayAni(animator, 'attack')");
  int done = 0;
  XAniHelper::PlayAni(animator, "attack", "", 0, [&] { ++done; });
  EXPECT_EQ(done, 1) << "without a boot component it calls back at once";
  EXPECT_TRUE(animator->IsInState("idle"));

  animator->StartTask(XAniHelper::CoPlayAni(animator, "attack", "idle", 0, [&] { ++done; }));
  RunFrames();
  EXPECT_TRUE(animator->IsInState("attack"));
  // The attack clip lasts 0.3 s. The callback and the change to idle are still due here and both
  // come within the next 0.04 s.
  RunSeconds(0.28f);
  EXPECT_EQ(done, 1);
  RunSeconds(0.04f);
  EXPECT_EQ(done, 2);
  EXPECT_TRUE(animator->IsInState("idle"));

  const Handle<Animator> doomed = Spawn<Animator>("Doomed");
  doomed->SetController(controller);
  // The task runs on another object, so it outlives the animator it plays and has to end quietly,
  // without the callback, once that is destroyed.
  Spawn<Animator>("Host")->StartTask(XAniHelper::CoPlayAni(doomed, "attack", "idle", 0, [&] { ++done; }));
  RunFrames(2);
  DestroyNow(doomed->GetSceneObject());
  RunSeconds(1);
  EXPECT_EQ(done, 2);
}

}  // namespace
}  // namespace XFrameWork
