/*
 * Covers the small helpers that scripts and C++ share: logging, text, word masks, time,
 * arithmetic, curves, emoji filters and codecs. Most cases run as scripts and compare the joined
 * results with one text, so several values are checked at once. Time is made repeatable by
 * freezing the wall clock and setting the time zone. Some scripts leave globals that later calls
 * in the same test use, so the order of the calls matters.
 */
#include "CoreTest.h"
#include "core/log/XLog.h"
#include "core/text/SequenceExtensions.h"
#include "core/text/XMaskWordHelper.h"
#include "engine/base/DateTime.h"

namespace XFrameWork {
namespace {

using namespace Engine;
using namespace testing;
using namespace std::literals;

class Utilities : public Testing::CoreTest {
 protected:
  Utilities() { Eval("U = XUtility function v(x, y) return {x = x, y = y, z = 0} end"); }
  // The frozen clock and the TZ variable belong to the whole process and would otherwise carry
  // over into later tests.
  ~Utilities() override {
    WallClock::Freeze({});
    unsetenv("TZ");
  }
};

TEST_F(Utilities, EachLogCallIsOneLine) {
  XLog::Log("a", nullptr, true, 1.5f, XResMode::Data);
  XLog::Log(std::vector{1, 2});
  // Null values print nothing. The start time is moved back by half a second, so LogTimeEnd
  // reports 0.5 without any waiting.
  Eval(
      "XLog.Log('a', nil, 2, false) XLog.LogWarning(1, 2, 3, 4, 5, 6, 7, 8, 9) "
      "XLog.LogError(XLog.CTLOG_TAG_ERROR, 'x')"
      "local t = U.LogTimeBegin() U.LogTimeEnd(t - 0.5, 'msg', 'title')");
  EXPECT_THAT(TakeLines(LogType::Log), ElementsAre("aTrue1.5Data", "[ 1\n2\n ]", "a2False"));
  EXPECT_THAT(TakeLines(LogType::Warning), ElementsAre("123456789", "msg | title | 0.5"));
  EXPECT_THAT(TakeErrors(), ElementsAre(FromScript("[_XX_E] x")));
  ExpectErrors({{"XLog.LogError(1, 2, 3, 4, 5, 6, 7, 8)", "1 to 7"}, {"XLog.Log()", "1 to 7"}});
}

TEST(Texts, AreComparedCutAndJoined) {
  EXPECT_TRUE(XString::StringSameWith("ÉBC", "ébc", true) && !XString::StringSameWith("A", "a", false));
  // A text without the separator is returned whole, which gives "a/b" followed by "d".
  EXPECT_EQ(XString::StringDelLastSection("a/b/c", "/") + XString::StringDelLastSection("d", "|"), "a/bd");
  EXPECT_EQ(XString::HexStringToColor("FF000080"), Color(1, 0, 0, 128 / 255.f));
  // Six digits lack the alpha and yield the clear colour, while eight characters with a bad digit
  // throw.
  EXPECT_EQ(XString::HexStringToColor("FF0000"), kClear);
  EXPECT_THROW(XString::HexStringToColor("FF00008G"), FormatError);

  using Map = std::map<int, bool>;
  EXPECT_EQ(SequenceExtensions::SequenceToString(std::vector{1, 2, 3}), "[1, 2, 3] ");
  EXPECT_EQ(SequenceExtensions::JoinFormat(";", Map{{1, true}, {2, false}}), "[(1,True);(2,False)] ");
  // An absent map still prints empty brackets, whereas an absent list prints nothing at all.
  EXPECT_EQ(SequenceExtensions::SequenceToString(std::optional<Map>()), "[] ");
  EXPECT_EQ(SequenceExtensions::SequenceToString(std::optional<std::vector<int>>()), "");
}

TEST(Texts, ForbiddenWordsAreMasked) {
  XMaskWordHelper::Trie trie;
  trie.SetSkipCharList(" -");
  trie.Initialize();
  for (const char* word : {"abc", "abcde", "q", "坏蛋"}) trie.AddNode(*trie.Root, word);
  // Case, repeated letters and skipped characters do not hide a word, and each masked character
  // becomes one star. Latin words that touch another letter, as in zabc or abcd, stay, and so does
  // the listed single letter q. Chinese words are found inside running text.
  const std::pair<const char*, const char*> cases[] = {{"Xx ABC yy", "Xx *** yy"},
                                                       {"zabc abcd q", "zabc abcd q"},
                                                       {"aabbcc", "******"},
                                                       {"a-b c!abcde", "*****!*****"},
                                                       {"😀大坏 蛋x", "😀大***x"}};
  for (const auto& [text, masked] : cases) EXPECT_EQ(trie.Filter(text), masked);
}

TEST_F(Utilities, TimeComesFromTheWallClock) {
  // In POSIX notation this means eight hours ahead of UTC.
  setenv("TZ", "CST-8", 1);
  WallClock::Freeze(WallClock::Instant(1700000001s + 500ms));
  // GetTimestamp rounds 1.5 up to 2, while the millisecond forms are exact. GetTimeSeconds gives a
  // multiple of 128, the distance between single-precision numbers of this size. Before any setup,
  // the span counts from the year 1, about 63.8e12 milliseconds.
  ExpectResults(
      {{"XTime.GetTimestamp(), XTime.GetMilliTimestampStr(), U.GetTime(), U.RandomTime()",
        "1700000002 1700000001500 1700000001500 20231115061321"},
       {"XTime.TimestampToLocalDateTime(0).hour, XTime.TimestampFormatLocal(86400, 'MM-dd HH')",
        "8 01-02 08"},
       {"math.floor(XTime.GetMillisecondSinceSetup() / 1e12), U.GetTimeSeconds()", "63 1700000000"}});
  Eval("XTime.SetupTimeSpanPoint()");
  WallClock::Freeze(WallClock::Instant(1700000002s + 7ms));
  RunFrames(1000);
  // From 1.5 to 2.007 seconds is 507 ms. The log format does not pad the milliseconds, hence .7
  // for 7.
  ExpectResults({{"XTime.GetMillisecondSinceSetup(), XTime.GetTimestampLogFormat()", "507 06:13:22.7-1"}});
  WallClock::Freeze(WallClock::Instant(4294967296s));
  ExpectErrors({{"XTime.GetTimestamp()", "32-bit"},
                {"XTime.TimestampFormatLocal(2^32, 'yyyy')",
                 "must be an integer from -2147483648 to 4294967295, got 4294967296"}});
}

TEST_F(Utilities, NumbersRoundPackAndRepeat) {
  // Halves round away from zero, but 1.005 is stored slightly below its decimal value and becomes
  // 1. The line from (3, 5) along (1, -1) meets the plane y = 1 at (7, 1). For byte counts, g is
  // the largest unit and empty units are skipped. Whole-number bounds exclude the upper one, so 4
  // to 5 gives 4.
  ExpectResults(
      {{"XMath.Float45dot(2.5, 0), XMath.Float45dot(-2.5, 0), XMath.Float45dot(1.005, 2)", "3 -3 1"},
       {"local p = XMath.CalPlaneLineIntersectPoint(v(0, 2), v(9, 1), v(1, -1), v(3, 5)) return p.x, p.y",
        "7 1"},
       {"U.MakeKey32(1, 2), U.GetKey32(0xFFFF0002)", "65538 65535 2"},
       {"U.MakeKey64(1, 2), U.GetKey64(U.MakeKey64(0xFFFFFFFF, 3))", "4294967298 4294967295 3"},
       {"U.FormatBytesToString(-1) .. U.FormatBytesToString(1049600) .. U.FormatBytesToString(2^40 + 1023)",
        " 0k1m 1k 1024g 1023bytes "},
       {"U.InitRandom(3) local a = U.Random(0, 1e9) U.InitRandom(3) return a == U.Random(0, 1e9), "
        "U.Random(4, 5), U.Random(0.5, 0.5)",
        "true 4 0.5"},
       {"tonumber(U.GetCryptRandomString()) ~= tonumber(U.GetCryptRandomString())", "true"}});
  ExpectErrors(
      {{"XMath.CalPlaneLineIntersectPoint(v(0, 1), v(0, 0), v(1, 0), v(0, 0))", "直线与平面平行，无交点"},
       {"XMath.Float45dot(1, 16)", "XMath.Float45dot: the number of decimals must be from 0 to 15, got 16"}});
}

TEST_F(Utilities, BeziersAreSampledAndWalked) {
  Eval("B = XBezier function xy(p) return p.x, p.y end");
  // Samples start at t = 0 and leave out the end, so four steps over 8 units give 0, 2, 4, 6.
  // EvalAll takes the end point second and the controls after it, while GetFirstDerivative takes
  // points in curve order. With null_v as first control the line is straight, and t = 2 runs on to
  // 16. Curve keys take six numbers each, starting with time and value; the leftover 9 is ignored.
  ExpectResults(
      {{"local p = B.EvalAll(v(0, 0), v(8, 0), 4) return #p, p[2].x, p[4].x, #B.EvalAll(v(0, 0), v(8, 0), 0)",
        "4 2 6 0"},
       {"xy(B.New(v(0, 0), v(8, 0), v(4, 8), 2):GetVerTexArr()[2])", "4 4"},
       {"xy(B.EvalAll(v(0, 0), v(8, 0), v(0, 8), v(8, 16), 4)[2])", "1.25 5.625"},
       {"xy(B.New(v(0, 0), v(8, 0), B.null_v, v(8, 8), 2):NextPos(2))", "16 0"},
       {"xy(B.GetFirstDerivative(v(0, 0), v(0, 8), v(8, 16), v(8, 0), 0.5))", "12 6"},
       {"b = B.New(v(0, 0), v(8, 0), 0.03) b:SetCurve({1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 9}) return "
        "b:NextPos(0).x, b:NextPos(1).x",
        "8 0"},
       {"B.ArrayToCurve(nil):Evaluate(0.5), B.New():NextPos().x", "0.5 -99999"}});
  RunFrames();
  // Two thirds of the way per call gives 8 * 2/3 = 5.33, then 10.67, beyond the end. Only the call
  // after that reports -99999.
  ExpectResults(
      {{"b:SetCurve(nil) return math.floor(b:NextPos().x), math.floor(b:NextPos().x), b:NextPos().x",
        "5 10 -99999"}});
  ExpectErrors(
      {{"B.New(v(0, 0), v(1, 1), 0/0):GetVerTexArr()", "NaN"}, {"B.EvalAll(v(0, 0), v(1, 1), -1)", "-1"}});
}

TEST_F(Utilities, EmojiAreFilteredByTheCurrentPatterns) {
  // The emoji counts as two UTF-16 units and gets two stars; the other three symbols get one each.
  // An empty replacement leaves the text unchanged.
  ExpectResults(
      {{"U.FilterEmoji('a😀汉✂\uE000\u0378', '*'), U.FilterEmoji('😀', ''), U.FilterEmoji(nil, '*') == nil",
        "a**汉*** 😀 true"},
       {"U.EmojiPatterns[5] = '(汉)' return U.FilterEmoji('a汉', '[$1]')", "a[汉]"}});
  ExpectErrors({{"U.EmojiPatterns[5] = '(' U.FilterEmoji('a', '*')", "bad regular expression"}});
  // Goes back to the first four patterns, so that the broken fifth one is not left in the list.
  Eval(
      "U.EmojiPatterns[5] = 'never' U.EmojiPatterns = {U.EmojiPatterns[1], U.EmojiPatterns[2], "
      "U.EmojiPatterns[3], U.EmojiPatterns[4]}");
}

TEST_F(Utilities, TheChannelIsAStoredPreference) {
  EXPECT_EQ(Eval("return U.IsChannelPublicEditor()"), "false");
  // The file is written after the first answer, so the value must not be remembered from that
  // call.
  scratch.Write("Persistent/preferences.json", R"({"_CHANNEL_PUBLIC": 1})");
  EXPECT_EQ(Eval("return U.IsChannelPublicEditor()"), "true");
}

TEST_F(Utilities, CodecsAndSignatures) {
  // Only the low byte of a key character is used: a, b, c with 0x20, 1, 0x20 become A, c, C.
  // XORDecode changes the buffer itself, which is why b reads abc afterwards. An empty text needs
  // no key. In the key format, doubled braces stand for single ones.
  ExpectResults({{"U.Base64Encode('é!?'), U.Base64Decode('/w==')", "w6khPw== \uFFFD"},
                 // U+0120 masks with 0x20, which swaps the case of a letter.
                 {"b = U.XOREncode('abc', 'Ġ\\1') return U.AsLuaByteBuffer(b), U.XORDecode(b, 'Ġ\\1'), "
                  "b:ToString(), #U.XOREncode('', nil)",
                  "AcC abc abc 0"},
                 {"U.Sha256HMAC('Jefe', 'what do ya want for nothing?')",
                  "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"},
                 {"U.GetSha256Sign('{{v1}}/{0}/{1}/{2}', 'ak', 'sk', 'data', 60, 1700000000000)",
                  "835ddd7ede5390940c217f3b7896f14bf36c03cc98d0f945b86fd336b44d0521"}});
  ExpectErrors({{"U.Base64Decode('a')", "Base64"},
                {"U.XOREncode('a', '')", "cryptKey"},
                {"U.GetSha256Sign('{3}', '', '', '', 0, 0)", "key format"},
                {"U.GetSha256Sign('{0', '', '', '', 0, 0)", "key format"}});
}

TEST_F(Utilities, AnEncodedFileSurvivesAFailedWrite) {
  // The empty key is rejected before the file is touched, so the old content can still be read.
  // Reading with the wrong mode, or from an absent file, returns false and an empty text without
  // logging.
  ExpectResults({{"f = dir .. 'save/file' return U.WriteFileWithEndocde(f, 'é', 0), "
                  "XFileUtil.FileReadText(f), U.ReadFileWithEndocde(f, 0)",
                  "true w6k= true é"},
                 {"U.WriteFileWithEndocde(f, 'old', 1, 'key'), U.WriteFileWithEndocde(f, 'new', 1, ''), "
                  "U.ReadFileWithEndocde(f, 1, 'key')",
                  "true false true old"},
                 {"U.ReadFileWithEndocde(f, 0)", "false "},
                 {"U.ReadFileWithEndocde(dir .. 'none', 1, 'key')", "false "}});
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cryptKey")));
}

TEST_F(Utilities, KeywordFilesAreUnmaskedCheckedAndDecoded) {
  // 1,200 bytes of payload: every second one is masked, here by a swap of case.
  Eval(
      "payload = U.Base64Encode(('abc'):rep(300)) file = XMd5.md5FromString(payload):upper() .. '....' .. "
      "('yWjj'):rep(300)"
      "XFileUtil.FileWriteBytes(dir .. 'words', file) function head(ok, text) return ok, text:sub(1, 4) end");
  // The first 36 characters are an MD5 in either case and four more. The first flag compares the
  // MD5, the second decodes the Base64. On failure the result is false with the text as far as it
  // was unmasked: key ' \0' restores Y but not J, giving YWjj, and the added # spoils only the
  // decoding. A bare header or a nil key gives an empty text.
  ExpectResults({{"head(U.ReadCryptKeyWordFile(dir .. 'words', ' ', true, true))", "true abca"},
                 {"head(U.DecodeCryptKeyword(file, ' ', true, false))", "true YWJj"},
                 {"head(U.DecodeCryptKeyword(file, ' \\0', true, true))", "false YWjj"},
                 {"head(U.DecodeCryptKeyword(file .. '#', ' ', false, true))", "false YWJj"},
                 {"U.DecodeCryptKeyword(file:sub(1, 36), ' ', false, false)", "false "},
                 {"U.DecodeCryptKeyword(file, nil, false, false)", "false "}});
}

}  // namespace
}  // namespace XFrameWork
