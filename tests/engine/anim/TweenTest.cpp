/*
 * Runs tweens and sequences through simulated frames, then compares the values, callbacks and
 * errors they leave with what the timing predicts.
 */
#include "engine/anim/Tween.h"
#include "engine/scene/Time.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::FloatNear;
using testing::HasSubstr;

using Tweens = Testing::EngineTest;

TEST(Eases, MatchTheirUsualCurves) {
  // An Ease outside the enum falls back to the straight line, so 0.3 stays 0.3. OutExpo is tried
  // at 1 because its bare formula, 1 - 2^-10, would end at 0.999.
  const std::tuple<Ease, float, float> cases[] = {
      {Ease::OutQuad, 0.5f, 0.75f},        {Ease::OutSine, 0.5f, 0.70711f},
      {Ease::InExpo, 0.5f, 0.03125f},      {Ease::InOutCubic, 0.25f, 0.0625f},
      {Ease::OutBack, 0.5f, 1.0877f},      {Ease::OutBounce, 0.5f, 0.765625f},
      {Ease::OutElastic, 0.15f, 1.35355f}, {Ease::OutExpo, 1, 1},
      {static_cast<Ease>(99), 0.3f, 0.3f},
  };
  for (const auto& [ease, t, expected] : cases)
    EXPECT_NEAR(ApplyEase(ease, t), expected, 1e-4) << static_cast<int>(ease);
}

TEST_F(Tweens, SequenceReadsStartValuesLateAndSurvivesItsTarget) {
  const auto mover = SceneObject::New()->GetTransform();
  std::string heard;
  // The second move reads its start when its turn comes. At 0.2 s it is 0.1 s into its 0.2 s,
  // halfway from 10 to 20, so x is 15; a start read while building would be 0 and give 10.
  Sequence::New()
      ->Append(Tween::Move(*mover, {10, 0, 0}, 0.1f))
      ->AppendCallback([&] { heard += "middle "; })
      ->Append(Tween::Move(*mover, {20, 0, 0}, 0.2f)->SetEase(Ease::Linear)->OnComplete([&] {
        heard += "arrived ";
      }))
      ->OnComplete([&] { heard += "end"; });
  RunSeconds(0.2f);
  EXPECT_NEAR(mover->Position().x, 15, 1e-4);
  // Losing the target ends the move without its own OnComplete, so "arrived" is not heard, yet the
  // sequence runs on to its end.
  DestroyNow(mover->GetSceneObject());
  RunSeconds(0.1f);
  EXPECT_EQ(heard, "middle end");
}

TEST_F(Tweens, PauseRestartAndTimeScale) {
  std::vector<float> values;
  const TweenPtr tween =
      Tween::Float(0, 4, 2 * kStep, [&](float value) { values.push_back(value); })->SetAutoKill(false);
  int instant = 0;
  Tween::Float(0, 1, 0, nullptr)->SetUnscaled(true)->OnComplete([&] { ++instant; });
  Time::SetScale(0);
  RunFrames(2);
  EXPECT_EQ(instant, 1);

  Time::SetScale(1);
  RunFrames();
  tween->Pause();
  RunFrames(2);
  tween->Play();
  RunFrames(3);
  EXPECT_TRUE(tween->IsComplete() && tween->IsActive());
  tween->Restart();
  RunFrames();
  Tween::KillAll();
  tween->Restart();
  RunFrames();
  // After one of its two steps the default ease has covered 3/4 of the range, hence 3 and then 4.
  // Frames at scale 0, paused frames and a Restart after KillAll add no value.
  EXPECT_THAT(values, ElementsAre(FloatNear(3, 1e-5), 4, FloatNear(3, 1e-5)));
}

TEST_F(Tweens, FadeChangesOnlyTheAlpha) {
  Eval(R"(
    local function add(class) return Engine.SceneObject.New():AddComponent(class) end
    image, group, sprite = add(Engine.UIImage), add(Engine.CanvasGroup), add(Engine.SpriteRenderer)
    for _, target in ipairs{image, group, sprite} do Engine.Tween.Fade(target, 0.25, 0.1) end)");
  RunSeconds(0.1f);
  EXPECT_EQ(Eval("return image.color.r, image.color.a, group.alpha, sprite.color.a"), "1 0.25 0.25 0.25");
  EXPECT_THAT(ErrorOf("Engine.Tween.Fade(image.transform, 0, 1)"), HasSubstr("no alpha"));
}

TEST_F(Tweens, ScriptsMayFailAndKillFromCallbacks) {
  Eval(R"(
    calls = 0
    sequence = Engine.Sequence.New()
      :AppendCallback(function() error('oops') end)
      :Append(Engine.Tween.Float(0, 1, 1, function() calls = calls + 1; if calls == 2 then sequence:Kill() end end))
      :OnComplete(function() calls = 100 end))");
  EXPECT_THAT(ErrorOf("sequence:Append(sequence)"), HasSubstr("only a tween that"));
  // The failing callback is logged and the sequence goes on. The second call of the setter then
  // kills it, so OnComplete does not set 100 and a later Play does not revive it.
  RunSeconds(1.1f);
  EXPECT_EQ(Eval("sequence:Play(); return calls, sequence.isActive"), "2 false");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("oops")));
}

}  // namespace
