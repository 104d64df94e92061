/*
 * Gives scripts their general tools: making, cloning and destroying scene objects, reading clocks,
 * drawing random numbers, and turning sizes, emoji and bytes into text. Many methods only forward
 * to the engine; the clone, the teardown of children and the text functions have rules of their
 * own. The emoji patterns are shared state that scripts may replace, and FilterEmoji picks up a
 * new list through CompiledEmojiPatterns. Describe publishes the methods, with extra forms that
 * suit script callers.
 */
#include "core/util/XUtility.h"

#include <cstdio>

#include <unistd.h>

#include "core/config/XAppConst.h"
#include "core/io/CTStreamReader.h"
#include "core/log/XLog.h"
#include "core/util/XRandom.h"
#include "engine/base/DateTime.h"
#include "engine/base/Digest.h"
#include "engine/base/Regex.h"
#include "engine/base/Unicode.h"
#include "engine/host/Platform.h"
#include "engine/host/Preferences.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "engine/script/Class.h"

namespace XFrameWork {
namespace {

using namespace Engine;

// Compiled again only when the scripts have changed the list.
const std::vector<Regex>& CompiledEmojiPatterns() {
  // The list that `compiled` was built from. Both start empty, so an empty list of patterns needs
  // no compiling.
  static std::vector<std::string> sources;
  static std::vector<Regex> compiled;
  if (sources != XUtility::EmojiPatterns) {
    // The new list is built in full before either variable changes. If a pattern throws, `sources`
    // still differs from the scripts' list and the next call tries again.
    compiled = std::vector<Regex>(XUtility::EmojiPatterns.begin(), XUtility::EmojiPatterns.end());
    sources = XUtility::EmojiPatterns;
  }
  return compiled;
}

}  // namespace

// The engine matches UTF-16 units, so the surrogate class \p{Cs} hits each half of a pair
// separately. The next two classes are private use and unassigned characters, and the last pattern
// is a range of dingbats.
std::vector<std::string> XUtility::EmojiPatterns = {R"(\p{Cs})", R"(\p{Co})", R"(\p{Cn})",
                                                    R"([\u2702-\u27B0])"};

XUtility::ObjectHandle XUtility::NewGameObject(std::string name, const ObjectHandle& parent) {
  return SceneObject::New(std::move(name), parent ? parent->GetTransform() : nullptr);
}

XUtility::ObjectHandle XUtility::CloneGameObject(const ObjectHandle& goOrigin, const ObjectHandle& parent) {
  // Without an origin, `from` below is the new object's own transform, so the three copies set its
  // values to themselves.
  const ObjectHandle copy = goOrigin ? Template::Instantiate(*goOrigin) : SceneObject::New();
  const Handle<Transform> to = copy->GetTransform(), from = goOrigin ? goOrigin->GetTransform() : to;
  // The parent is set before the local values, so that whatever the move does to them is
  // overwritten with the origin's. Under another parent the copy may therefore stand elsewhere in
  // the world.
  if (parent) to->SetParent(parent->GetTransform());
  to->SetLocalScale(from->LocalScale());
  to->SetLocalPosition(from->LocalPosition());
  to->SetLocalRotation(from->LocalRotation());
  return copy;
}

void XUtility::Destroy(const Handle<Object>& uo) { Engine::Destroy(uo); }
void XUtility::DestroyImmediate(const Handle<Object>& go) { DestroyNow(go); }

void XUtility::DestroyAllChild(SceneObject& go, bool bWithRoot) {
  // The destruction waits for the end of the frame, so the list of children does not shrink under
  // the loop.
  for (const auto& child : go.GetTransform()->Children()) Engine::Destroy(child->GetSceneObject());
  if (bWithRoot) Engine::Destroy(&go);
}

void XUtility::DestroyAllChildImmediate(SceneObject& go) {
  // Each teardown may destroy siblings, or the object itself.
  const Handle<Transform> parent = go.GetTransform();
  // The count at the start limits the rounds, so children added by a teardown cannot keep the loop
  // going. The handle and the present count are tested each time: if the first of three children
  // takes the second with it, two rounds are enough and the loop ends with `left` at 1.
  for (int left = parent->ChildCount(); left > 0 && parent && parent->ChildCount() > 0; --left) {
    // Index 0 each time, since the remaining children move up.
    DestroyNow(parent->GetChild(0)->GetSceneObject());
  }
}

float XUtility::GetRealtimeSinceStartup() { return Time::Realtime(); }

void XUtility::LogTimeEnd(float t1, std::string_view msg, std::string_view title) {
  // `t1` has to come from LogTimeBegin or GetRealtimeSinceStartup, because the difference is taken
  // on that clock.
  XLog::LogWarning(msg, " | ", title, " | ", GetRealtimeSinceStartup() - t1);
}

std::string XUtility::RandomTime() { return DateTime::Now().Format("yyyyMMddHHmmss"); }
int64_t XUtility::GetTime() { return WallClock::UnixMilliseconds(); }
float XUtility::GetTimeSeconds() { return GetTime() / 1000.0; }

int XUtility::Random(int min, int max) { return XRandom::Random(min, max); }
float XUtility::Random(float min, float max) { return XRandom::Random(min, max); }
void XUtility::InitRandom(int seed) { Random::Seed(seed); }

std::string XUtility::GetCryptRandomString() {
  // Four random bytes are read as one signed number, so the text may begin with a minus sign and
  // has at most 11 characters.
  return ToText(CTStreamReader(std::make_shared<Bytes>(RandomBytes(4))).ReadInt32());
}

std::string XUtility::FormatBytesToString(int64_t byteSize) {
  // Zero and negative sizes share this text, which has its blank in front, while the other results
  // end with one.
  if (byteSize <= 0) return " 0k";
  // A part that is zero is left out altogether: 1,073,741,829 bytes give "1g 5bytes ".
  const auto part = [](int64_t count, std::string_view unit) { return count > 0 ? Concat(count, unit) : ""; };
  // Each shift drops the smaller units, and the mask with 1023 removes the larger ones. Gigabytes
  // are the largest unit and have no mask, so two tebibytes read "2048g ".
  return part(byteSize >> 30, "g ") + part(byteSize >> 20 & 1023, "m ") + part(byteSize >> 10 & 1023, "k ") +
         part(byteSize & 1023, "bytes ");
}

std::string XUtility::FilterEmoji(std::string_view srcStr, std::string_view filterStr) {
  if (srcStr.empty() || filterStr.empty()) return std::string(srcStr);
  const std::u16string replacement = ToUtf16(filterStr);
  std::u16string text = ToUtf16(srcStr);
  // The patterns run in list order, each on the output of the one before. A replacement that
  // matches a later pattern is itself replaced again.
  for (const Regex& pattern : CompiledEmojiPatterns()) text = pattern.ReplaceAll(text, replacement);
  return ToUtf8(text);
}

bool XUtility::IsInAndroidApkPath(std::string_view path) {
  return path.starts_with(XAppConst::AndroidApkKeyHead);
}
bool XUtility::IsChannelPublicEditor() { return Preferences::GetInt("_CHANNEL_PUBLIC", 0) == 1; }

void XUtility::ClearConsole() {
  // When the output goes to a file or a pipe, the escape codes would end up in the log as stray
  // characters.
  if (CurrentPlatform() != Platform::Editor || !isatty(STDOUT_FILENO)) return;
  // The first sequence erases the screen, and the second puts the cursor at the top left. No line
  // break follows, hence the flush.
  std::fputs("\x1B[2J\x1B[H", stdout);
  std::fflush(stdout);
}

std::string XUtility::AsLuaByteBuffer(std::optional<ByteSpan> bytes) {
  // The length is carried along, so zero bytes inside the data survive. Absent bytes and empty
  // ones both give an empty string.
  return bytes ? std::string(AsText(*bytes)) : "";
}

void XUtility::Describe(Class<XUtility>& c) {
  c.Publish("XFrameWork.XUtility");
  using Text = std::optional<std::string_view>;
  c.Constructor<>();
  c.Field<&XUtility::StringListEmpty>("StringListEmpty");
  c.Field<&XUtility::EmojiPatterns>("EmojiPatterns");
  c.Method<&XUtility::NewGameObject>("NewGameObject");
  // Lets a script pass a Transform as the parent; its scene object is what gets used.
  c.Method<[](std::string name, Transform& parent) { return NewGameObject(name, parent.GetSceneObject()); }>(
      "NewGameObject");
  c.Method<&XUtility::CloneGameObject>("CloneGameObject");
  c.Method<[](ObjectHandle origin, Transform& parent) {
    return CloneGameObject(origin, parent.GetSceneObject());
  }>("CloneGameObject");
  c.Method<&XUtility::Destroy>("Destroy");
  c.Method<&XUtility::DestroyImmediate>("DestroyImmediate");
  c.Method<&XUtility::DestroyAllChild>("DestroyAllChild");
  c.Method<&XUtility::DestroyAllChildImmediate>("DestroyAllChildImmediate");
  c.Method<&XUtility::GetRealtimeSinceStartup>("GetRealtimeSinceStartup");
  c.Method<&XUtility::LogTimeBegin>("LogTimeBegin");
  c.Method<&XUtility::LogTimeEnd>("LogTimeEnd", Defaults("", ""));
  c.Method<&XUtility::RandomTime>("RandomTime");
  c.Method<&XUtility::GetTime>("GetTime");
  c.Method<&XUtility::GetTimeSeconds>("GetTimeSeconds");
  // Both forms share one script name. Each has to be picked by its parameter types, since the bare
  // name is ambiguous in C++.
  c.Method<Overload<int, int>(&XUtility::Random)>("Random");
  c.Method<Overload<float, float>(&XUtility::Random)>("Random");
  c.Method<&XUtility::InitRandom>("InitRandom");
  c.Method<&XUtility::GetCryptRandomString>("GetCryptRandomString");
  c.Method<&XUtility::FormatBytesToString>("FormatBytesToString");
  // A nil text stays nil instead of becoming empty, and a nil filter counts as empty, which leaves
  // the text as it is.
  c.Method<[](Text text, Text filter) {
    return text ? std::optional(FilterEmoji(*text, filter.value_or(""))) : std::nullopt;
  }>("FilterEmoji");
  c.Method<&XUtility::MakeKey32>("MakeKey32");
  c.Method<&XUtility::GetKey32First>("GetKey32First");
  c.Method<&XUtility::GetKey32Next>("GetKey32Next");
  c.Method<&XUtility::GetKey32>("GetKey32");
  c.Method<&XUtility::MakeKey64>("MakeKey64");
  c.Method<&XUtility::GetKey64First>("GetKey64First");
  c.Method<&XUtility::GetKey64Next>("GetKey64Next");
  c.Method<&XUtility::GetKey64>("GetKey64");
  c.Method<&XUtility::IsInAndroidApkPath>("IsInAndroidApkPath");
  c.Method<&XUtility::IsVirtualStreamassetPath>("IsVirtualStreamassetPath");
  c.Method<&XUtility::IsChannelPublicEditor>("IsChannelPublicEditor");
  c.Method<&XUtility::ClearConsole>("ClearConsole");
  c.Method<&XUtility::AssetDatabaseRefresh>("AssetDatabaseRefresh");
  c.Method<&XUtility::Editor_GetSelectFiles>("Editor_GetSelectFiles");
  c.Method<&XUtility::AsLuaByteBuffer>("AsLuaByteBuffer");
}
ENGINE_CLASS(XUtility);

}  // namespace XFrameWork
