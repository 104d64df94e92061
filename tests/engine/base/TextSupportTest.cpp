/*
 * Checks the helpers for Unicode, strings, numbers, regular expressions and dates against exact
 * results, with most weight on invalid, empty and borderline input. The first DateTime test
 * changes the clock and the time zone for the whole process and must put both back for the tests
 * after it.
 */
#include <cmath>

#include <gmock/gmock.h>

#include "engine/base/DateTime.h"
#include "engine/base/Error.h"
#include "engine/base/NumberFormat.h"
#include "engine/base/Regex.h"
#include "engine/base/Strings.h"
#include "engine/base/Unicode.h"

namespace Engine {
namespace {

using namespace std::literals;
using testing::ElementsAre;

TEST(Unicode, ConvertsAndReplacesWhatIsInvalid) {
  EXPECT_EQ(ToUtf16("a\0é汉😀"sv), u"a\0é汉😀"sv);
  EXPECT_EQ(ToUtf8(u"a\0é汉😀"sv), "a\0é汉😀"sv);
  EXPECT_EQ(ToUtf8(ToUtf16({})), "");
  // The stray FF gives one replacement character, and so does the cut sequence E6 B1 as a whole.
  EXPECT_EQ(ToUtf16("a\xFF\xE6\xB1"), u"a\uFFFD\uFFFD");
  EXPECT_EQ(ToValidUtf8("é\xC3"), "é\uFFFD");
  EXPECT_EQ(ToUtf8(std::u16string{0xD83D, u'a', 0xDE00}), "\uFFFDa\uFFFD");
  // Counted in UTF-16 units: 1 + 1, then 2 for the pair, then 1 for the replaced byte.
  EXPECT_EQ(Utf16Length("a汉😀\xFF"), 5);
}

TEST(Unicode, KnowsCaseClassesAndOrderBeyondAscii) {
  EXPECT_EQ(ToLower("UI/ÉЖ汉"), "ui/éж汉");
  EXPECT_EQ(ToUpper("iéß"), "IÉß");
  EXPECT_TRUE(IsLetter(u'汉') && !IsLower(u'汉') && IsUpper(u'É') && IsDigit(u'٣') &&
              IsWhiteSpace(u'\u3000'));
  EXPECT_EQ(CompareCollated("a", "B"), -1);
  EXPECT_EQ(CompareCollated("f", "é"), 1);
  EXPECT_EQ(CompareCollated({}, ""), 0);
}

TEST(Strings, SplitsTrimsReplacesAndPads) {
  EXPECT_THAT(Split("/a//b", '/'), ElementsAre("", "a", "", "b"));
  EXPECT_EQ(Join(Split("/a//", '/'), "--"), "--a----");
  EXPECT_EQ(Trim(" \ta b\r\n"), "a b");
  EXPECT_EQ(Trim("___", "_"), "");
  EXPECT_EQ(ReplaceAll("aaa", "a", "aa"), "aaaaaa");
  EXPECT_EQ(ReplaceAll("abc", "", "x"), "abc");
  EXPECT_TRUE(EqualsIgnoringCase("AbZ", "aBz"));
  // These two differ by 0x20, just as A and a do, so folding case by that bit alone would make
  // them equal.
  EXPECT_FALSE(EqualsIgnoringCase("[", "{"));
  // The width is not counted in bytes: the two characters take six, yet two spaces are added.
  EXPECT_EQ(PadRight("标签", 4), "标签  ");
  EXPECT_EQ(PadLeft("123", 2, '0'), "123");
}

TEST(Strings, ParsesWholeTextsOnly) {
  EXPECT_EQ(ParseNumber<int32_t>(" +12\n"), 12);
  EXPECT_EQ(ParseNumber<int64_t>("-9223372036854775808"), INT64_MIN);
  EXPECT_EQ(ParseNumber<float>("1.5e2"), 150.f);
  for (const char* bad : {"", " ", "+", "+-1", "1x", "1.0", "1 2", "0x10"}) {
    EXPECT_THROW(ParseNumber<int32_t>(bad), FormatError) << bad;
  }
  EXPECT_THROW(ParseNumber<int32_t>("2147483648"), OverflowError);
  EXPECT_EQ(TryParseNumber<double>("1,5"), std::nullopt);
}

TEST(Regex, MatchesAndSubstitutes) {
  EXPECT_TRUE(Regex("[a-c]").IsMatch(u"xbx"));
  EXPECT_FALSE(Regex("^[a-c]").IsMatch(u"xbx"));
  EXPECT_TRUE(Regex("").IsMatch(u""));
  // For the match "a", ${1} gives a and is followed by a plain 1; group 2 took no part and gives
  // nothing; $& gives a and $$ gives $. There is no group 3, so $3 stays as written.
  EXPECT_EQ(Regex("(a)(x)?").ReplaceAll(u"-a-", u"${1}1$2$&$$$3\\$"), u"-a1a$$3\\$-");
  EXPECT_THROW(Regex("[a"), FormatError);
}

TEST(Regex, SeesEachHalfOfAPair) {
  EXPECT_EQ(Regex("\\p{Cs}").ReplaceAll(u"a😀b", u"*"), u"a**b");
  EXPECT_EQ(Regex("[\\uD83C-\\uD83E][\\uDC00-\\uDFFF]").ReplaceAll(u"a😀", u"<$0>"), u"a<😀>");
  // Both faces begin with the same UTF-16 half, so a match has to compare the second half too.
  EXPECT_EQ(Regex("😀").ReplaceAll(u"😁😀", u"*"), u"😁*");
}

TEST(NumberFormat, RoundsHalvesAwayFromZero) {
  // As a double, 2.675 lies slightly below its written value but still gives 2.68, so rounding
  // follows the decimal digits as written and not the exact binary value. A result of zero loses
  // its minus sign.
  const std::tuple<double, int, const char*> cases[] = {{2.5, 0, "3"},         {-2.5, 0, "-3"},
                                                        {0.125, 2, "0.13"},    {2.675, 2, "2.68"},
                                                        {9.9996, 3, "10.000"}, {-0.004, 2, "0.00"},
                                                        {1200, 1, "1200.0"},   {5e-324, 1, "0.0"},
                                                        {NAN, 1, "NaN"},       {-INFINITY, 0, "-Infinity"}};
  for (const auto& [value, decimals, text] : cases) EXPECT_EQ(FormatFixed(value, decimals), text);
  EXPECT_EQ(FormatFixed(1.005f, 2), "1.01");
  EXPECT_EQ(FormatPercent(0.2565, 1), "25.7%");
}

TEST(DateTime, FollowsTheClockAndTheZoneOfTheInstant) {
  setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
  WallClock::Freeze(WallClock::Instant(1720000000s + 7ms));
  EXPECT_EQ(WallClock::UnixMilliseconds(), 1720000000007);
  // The instant is 09:46:40 UTC in July, so summer time makes it 11:46:40. The epoch below falls
  // in winter, one hour ahead of UTC, and its FF drops zero fractions together with the point.
  EXPECT_EQ(DateTime::Now().Format("yyyyMMdd_HHmmss.fff zzz"), "20240703_114640.007 +02:00");
  EXPECT_EQ(DateTime::Local({}).Format("ddd, d MMMM yy h:m:s.FF tt"), "Thu, 1 January 70 1:0:0 AM");
  WallClock::Freeze({});
  unsetenv("TZ");
  EXPECT_GT(WallClock::UnixMilliseconds(), 1720000000007);
}

TEST(DateTime, CopiesLiteralsAndRefusesBadPatterns) {
  EXPECT_EQ(DateTime{.year = 2024}.Format("yyyy年'day' \\d%d"), "2024年day d1");
  for (const char* bad : {"'open", "HH\\", "ffffffff"})
    EXPECT_THROW(DateTime().Format(bad), FormatError) << bad;
}

}  // namespace
}  // namespace Engine
