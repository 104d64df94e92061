/*
 * Tells which platform the client runs on, takes a snapshot of the screen and the supported
 * formats, and prints the device's facts as text. _CollectData fills the static fields and leaves
 * the format maps to CollectFormats. DataToString asks for the general facts anew but prints the
 * stored screen and format values, so the snapshot has to come first. _Setup does not depend on
 * the snapshot; it only writes application settings.
 */
#include "platform/XEnvironmentMgr.h"

#include "core/text/SequenceExtensions.h"
#include "engine/base/Error.h"
#include "engine/host/Application.h"
#include "engine/host/Platform.h"

namespace XFrameWork {

using namespace Engine;

namespace {

// The values come from the engine's table for the enum, so a value added there is asked about with
// no change here.
template <class Enum>
std::vector<Enum> ValuesOf() {
  std::vector<Enum> values;
  for (const EnumInfo::Entry& entry : EnumOf(typeid(Enum)).entries)
    values.push_back(static_cast<Enum>(entry.value));
  return values;
}

// In an assignment the question is asked before the map's entry is made.
void SkipIfItFails(const std::function<void()>& ask) {
  // A throw therefore leaves no key, and a missing key means that the question failed, not that
  // the format is unsupported. Only Error is swallowed; other exceptions reach the caller.
  try {
    ask();
  } catch (const Error&) {
  }
}

class Report {
 public:
  void Separator() { text.append(XEnvironmentMgr::COMMAND_LINE).append("\n"); }

  template <class Name, class Value>
  void Line(const Name& name, const Value& value) {
    if constexpr (ListLike<Value> || MapLike<Value>) {
      // The sequence becomes one string, and the second call takes the other branch.
      Line(name, SequenceExtensions::SequenceToString(value));
    } else {
      text += Concat(name, ": ", value, '\n');
    }
  }

  template <class Map>
  void Lines(const Map& map) {
    // In a map of maps the value is itself a map, so a format and its usages share one line.
    for (const auto& [name, value] : map) Line(name, value);
  }

  std::string text;
};

}  // namespace

bool XEnvironmentMgr::isEditor() { return CurrentPlatform() == Platform::Editor; }
bool XEnvironmentMgr::isPC() { return CurrentPlatform() == Platform::Desktop; }
bool XEnvironmentMgr::isAndroid() { return CurrentPlatform() == Platform::Android; }
bool XEnvironmentMgr::isIOS() { return CurrentPlatform() == Platform::Ios; }
std::string XEnvironmentMgr::platform() { return ToText(CurrentPlatform()); }

void XEnvironmentMgr::_CollectData() {
  initResolution = curResolution();
  initScreenSize = initScreenPixelCount = Screen::Size();
  initScreenOrientation = Screen::Orientation();
  initScreenBrightness = Screen::Brightness();
  CollectFormats();
}

void XEnvironmentMgr::CollectFormats() {
  for (const auto format : ValuesOf<TextureFormat>())
    SkipIfItFails([=] { supportsTextureFormats[format] = SupportsTextureFormat(format); });
  for (const auto format : ValuesOf<RenderTextureFormat>()) {
    // The three questions share one guard: if the second fails, the first map has the format and
    // the other two do not.
    SkipIfItFails([=] {
      supportsRenderTextureFormats[format] = SupportsRenderTextureFormat(format);
      supportsBlendingOnRenderTextureFormat[format] = SupportsBlendingOnRenderTextureFormat(format);
      supportsRandomWriteOnRenderTextureFormat[format] = SupportsRandomWriteOnRenderTextureFormat(format);
    });
  }
  for (const auto format : ValuesOf<GraphicsFormat>()) {
    // The entry is made before the questions, so a format is listed even when they all fail.
    // DataToString relies on this map being filled to tell that the snapshot was taken.
    Support<FormatUsage>& usages = supportsGraphicsFormats[format];
    for (const auto usage : ValuesOf<FormatUsage>())
      SkipIfItFails([&] { usages[usage] = IsFormatSupported(format, usage); });
  }
  for (const auto format : ValuesOf<VertexAttributeFormat>()) {
    Support<int>& dimensions = supportsVertexAttributeFormat[format];
    for (const int dimension : {1, 2, 3})
      SkipIfItFails([&] { dimensions[dimension] = SupportsVertexAttributeFormat(format, dimension); });
  }
}

std::string XEnvironmentMgr::DataToString() {
  if (supportsGraphicsFormats.empty())
    throw InvalidOperationError("call XEnvironmentMgr::Init before DataToString");
  Report report;
  report.Separator();
// The included list expands into one line for each FACT: the name as text, then the result of
// calling the function with that name. The type and value arguments are not used here.
#define FACT(Type, name, value) report.Line(#name, name());
#define NEXT_SECTION report.Separator();
#include "engine/device/SystemFacts.inc"
  report.Separator();
  report.Line("isEditor", isEditor());
  report.Line("isPC", isPC());
  report.Line("isAndroid", isAndroid());
  report.Line("isIOS", isIOS());
  report.Line("platform", platform());
  report.Line("initResolution", initResolution);
  report.Line("initScreenSize", initScreenSize);
  report.Line("initScreenPixelCount", initScreenPixelCount);
  report.Line("initScreenOrientation", initScreenOrientation);
  report.Line("initScreenBrightness", initScreenBrightness);
  report.Lines(supportsTextureFormats);
  report.Lines(supportsRenderTextureFormats);
  report.Lines(supportsBlendingOnRenderTextureFormat);
  report.Lines(supportsRandomWriteOnRenderTextureFormat);
  report.Lines(supportsGraphicsFormats);
  report.Lines(supportsVertexAttributeFormat);
  report.Separator();
  // The width and height are constants, so the report shows the -1 of InvalidScreenSize and not a
  // measured size.
  report.Line("defaultScreenWidth", defaultScreenWidth);
  report.Line("defaultScreenHeight", defaultScreenHeight);
  report.Line("defaultTargetFrameRate", defaultTargetFrameRate);
  report.Separator();
  return report.text;
}

void XEnvironmentMgr::_Setup() {
  // A reference, so the writes below change the application's own settings and not a copy.
  Application::Settings& settings = Application::settings;
  settings.runInBackground = true;
  settings.sleepTimeout = Application::kNeverSleep;
  settings.autorotateToLandscapeLeft = settings.autorotateToLandscapeRight = false;
  settings.autorotateToPortrait = settings.autorotateToPortraitUpsideDown = false;
  settings.targetFrameRate = defaultTargetFrameRate;
}

}  // namespace XFrameWork
