/*
 * Runs XTweenUtil's functions from Lua and compares the values their tweens hand to a callback
 * with values worked out by hand. The script state lives in the globals T, seq, seen and note,
 * which the fixture sets up; Play lets a second pass and returns what was heard. A case that needs
 * a clean start must therefore replace seen and seq itself.
 */
#include "CoreTest.h"
#include "core/util/XTweenUtil.h"

namespace XFrameWork {
namespace {

using namespace Engine;
using namespace testing;

class TweenUtil : public Testing::CoreTest {
 protected:
  TweenUtil() {
    // Adding 0 turns a negative zero into a plain one, which would otherwise print as "-0".
    Eval(R"(T = XTweenUtil seen = {} seq = Engine.Sequence.New()
      function note(value) seen[#seen + 1] = XMath.Float45dot(value, 3) + 0 end)");
  }

  // What `note` has heard by the end of a second.
  std::string Play() {
    RunSeconds(1);
    return Eval(
        "for i, v in ipairs(seen) do seen[i] = ('%.3g'):format(v) end return table.concat(seen, ' ')");
  }
};

TEST_F(TweenUtil, StepsAreEasedByTheirCurveData) {
  // A frame lasts 0.02 s, so 0.08 s gives four values: InQuad yields 16 * 0.25² = 1, and NumberTo
  // eases out, 16 * (1 - 0.75²) = 7. Nest reads its curve at elapsed seconds: a slope of 2 at 0.02
  // s gives 0.04.
  const std::pair<const char*, const char*> cases[] = {
      {"T.To(seq, 5, 1, 0.08, note, nil)", "4 3 2 1"},
      {"T.To(seq, 0, 16, 0.08, note, Engine.Ease.InQuad)", "1 4 9 16"},
      {"T.To(seq, 0, 4, 0.08, note, Engine.Curve.Linear(0, 1, 1, 0))", "3 2 1 0"},
      {"T.Nest(seq, 0.04, note, {0, 0, 2, 2, 0, 0, 1, 2, 2, 2, 0, 0})", "0.04 0.08"},
      {"T.Curve(seq, {1, 10, 0, 0, 0, 0, 1.04, 20, 0, 0, 0, 0}, note)", "15 20"},
      {"T.Curve(seq, {2, 7, 0, 0, 0, 0}, note)", "7"},
      {"T.NumberTo(0, 16, 0.08, note)", "7 12 15 16"}};
  for (const auto& [code, values] : cases) {
    Eval(Concat("seen = {} seq = Engine.Sequence.New() ", code));
    EXPECT_EQ(Play(), values) << code;
  }
  ExpectResults({{"T.CurveTime(nil), T.CurveTime({2, 7, 0, 0, 0, 0})", "1 2"}});
  // Six numbers make a key, so the stray seventh is dropped.
  EXPECT_THAT(XTweenUtil::CurveToArray(XTweenUtil::ArrayToCurve({1, 2, 3, 4, 0, 0, 9})),
              ElementsAre(1, 2, 3, 4, 0, 0));
}

TEST_F(TweenUtil, BadCurveDataLeavesNothingPlaying) {
  ExpectErrors({{"T.To(seq, 0, 1, 0.04, note, {})", "table of numbers"},
                {"T.Nest(seq, 0.04, note, {print})", "table of numbers"},
                {"T.Curve(seq, Engine.Ease.InQuad, note)", "Curve"},
                {"T.Curve(seq, Engine.Curve.New(), note)", "no keys"}});
  EXPECT_THAT(TakeErrors(), ElementsAre(FromScript("not support lua table type = function")));
  EXPECT_EQ(Play(), "");
}

TEST_F(TweenUtil, TweensOutliveFailingFunctionsAndTheScriptsThemselves) {
  Eval(
      "T.NumberTo(0, 1, 1, function() error('guarded', 0) end) T.Nest(seq, 1, function() error('bare', 0) "
      "end)");
  RunFrames(2);
  // Both tweens still have most of their second left here. The two lines of each kind below match
  // the two frames before the close.
  CloseLua();
  RunFrames(2);
  EXPECT_THAT(TakeLines(LogType::Warning),
              AllOf(SizeIs(2), Each(StartsWith("Tween call back error =guarded"))));
  EXPECT_THAT(TakeErrors(), AllOf(SizeIs(2), Each(HasSubstr("bare"))));
}

}  // namespace
}  // namespace XFrameWork
