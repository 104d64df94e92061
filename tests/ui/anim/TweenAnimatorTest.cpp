/*
 * Checks how a UITweenAnimator plays its named animation lists, using elements built from prefab
 * JSON under the fixture's canvas. Make assembles the JSON and returns the animator; the tests
 * then advance time and compare position, alpha and scale. They cover the automatic "open"
 * animation, a missing CanvasGroup, switching names, and destruction while a timeline runs.
 */
#include "engine/assets/BuiltinAssets.h"
#include "engine/scene/Template.h"
#include "support/UITest.h"
#include "ui/anim/UITweenAnimator.h"

namespace {

using namespace Engine;
using namespace Testing;

class TweenAnimatorTest : public UITest {
 public:
  // An element with those components after its animator, whose list has the given entries.
  Handle<UITweenAnimator> Make(std::string_view aniList, std::string_view components = "") {
    // `components` is pasted right after the animator's closing brace, so a non-empty value must
    // start with a comma.
    const std::string json =
        Concat(R"({"transform": {"$type": "RectTransform", "sizeDelta": [100, 100]}, "components": [
                   {"$type": "UITweenAnimator", "aniList": )",
               aniList, "}", components, "]}");
    return Template::Instantiate(*Template::Parse(json, "Element.prefab", BuiltinAssets::Resolve),
                                 canvas->GetTransform())
        ->GetComponent<UITweenAnimator>();
  }
  static RectTransform& Rect(const UITweenAnimator& animator) {
    return *animator.GetTransform().As<RectTransform>();
  }
};

// "open" comes second, so playing the first entry by mistake would show as a scale of 3. Its move
// and fade run from 0.5 to 1.5 s and its scale from 1 to 2 s, which overlaps them for half a
// second.
constexpr std::string_view kOpen = R"([{"name": "close", "animations": [{"type": "Scale", "duration": 1,
      "targetValue": [3, 3, 3]}]},
    {"name": "open", "animations": [
      {"type": "Move", "startTime": 0.5, "duration": 1, "targetValue": [40, 80, 7]},
      {"type": "Fade", "startTime": 0.5, "duration": 1, "fadeAlpha": 0},
      {"type": "Scale", "startTime": 1, "duration": 1, "targetValue": [2, 2, 2]}]}])";

TEST_F(TweenAnimatorTest, TheOpeningPlaysAtTheStartWithOverlapsInParallel) {
  const auto animator = Make(kOpen, R"(, {"$type": "Engine.CanvasGroup"})");
  const auto group = animator->GetComponent<CanvasGroup>();
  RunSeconds(0.5f);
  // At 0.5 s the move is just due to start, so nothing has shifted yet.
  EXPECT_EQ(Rect(*animator).AnchoredPosition(), Vector2(0));
  RunSeconds(0.55f);
  const Vector2 moved = Rect(*animator).AnchoredPosition();
  EXPECT_GT(moved.x, 0);
  // The target (40, 80) keeps y at twice x at any progress; rounding each to whole pixels would
  // usually break that ratio.
  EXPECT_FLOAT_EQ(moved.y, 2 * moved.x) << "not snapped to whole pixels";
  EXPECT_LT(group->Alpha(), 1);
  EXPECT_GT(group->Alpha(), 0);
  // This brings the total to 2.15 s, past the end of the last tween at 2 s.
  RunSeconds(1.1f);
  EXPECT_EQ(Rect(*animator).AnchoredPosition(), Vector2(40, 80));
  EXPECT_EQ(group->Alpha(), 0);
  EXPECT_EQ(animator->GetTransform()->LocalScale(), Vector3(2));
  EXPECT_EQ(animator->curAni, "open");
}

TEST_F(TweenAnimatorTest, AFadeWithoutACanvasGroupIsSkipped) {
  const auto animator = Make(kOpen);
  // The move and the scale must still reach their targets although the fade between them has
  // nothing to act on.
  RunSeconds(2.1f);
  EXPECT_EQ(Rect(*animator).AnchoredPosition(), Vector2(40, 80));
  EXPECT_EQ(animator->GetTransform()->LocalScale(), Vector3(2));
}

TEST_F(TweenAnimatorTest, AnotherNameStopsTheTimelineAndAnUnknownOneBuildsNone) {
  const auto animator = Make(R"([{"name": "shut", "animations": [{"type": "Scale", "duration": 1,
      "targetValue": [3, 3, 3]}]}])");
  RunSeconds(1);
  EXPECT_FALSE(animator->animSequence) << "no entry is named open";
  EXPECT_EQ(animator->GetTransform()->LocalScale(), Vector3(1));

  animator->PlayAnimation("shut");
  RunSeconds(0.5f);
  // Taken in the middle of the one-second scale. The final check expects this very value, so the
  // old timeline must have stopped where it was, neither finishing nor rewinding.
  const float halfway = animator->GetTransform()->LocalScale().x;
  animator->PlayAnimation("missing");
  RunSeconds(1);
  EXPECT_FALSE(animator->animSequence);
  EXPECT_EQ(animator->GetTransform()->LocalScale().x, halfway);
}

TEST_F(TweenAnimatorTest, ATimelineLeftRunningEndsWithTheElement) {
  const auto animator = Make(kOpen, R"(, {"$type": "Engine.CanvasGroup"})");
  RunSeconds(0.7f);
  // Keeping a pointer of its own lets the test inspect the first timeline after the animator has
  // moved on to another.
  const TweenPtr first = animator->animSequence;
  animator->PlayAnimation("open");
  EXPECT_NE(animator->animSequence, first);
  EXPECT_TRUE(first->IsPlaying()) << "the same name again leaves the first timeline running";
  // At 0.7 s the first timeline is far from its end at 2 s, so it has to end because its element
  // is gone, even though the animator no longer refers to it.
  Destroy(animator->GetSceneObject());
  RunFrames(2);
  EXPECT_FALSE(first->IsActive());
}

}  // namespace
