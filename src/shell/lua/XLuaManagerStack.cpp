#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/scene/Time.h"
#include "shell/HostStack.h"
#include "shell/lua/XLuaManager.h"

namespace XFrameWork {

using namespace Engine;

namespace {

// A global that the host defines at its first use, unless the scripts have brought their own.
struct HostFunction {
  LuaFunction In(LuaState& state) const {
    // Looked up quietly: a game without its own is the usual case, not a fault to warn of.
    if (const LuaValue value = state.GetValue(name); value.Is<LuaFunction>()) return value.As<LuaFunction>();
    state.DoString(definition, name);
    return state.GetFunction(name);
  }

  std::string_view name;
  std::string_view definition;
};

// Set raw, so that a game which forbids new globals still gets its reports.
constexpr HostFunction kStackInfo{"GetLuaStackInfo", R"lua(
rawset(_G, "GetLuaStackInfo", function()
  local levels = {}
  while true do
    local info = debug.getinfo(#levels, "Slfn")
    if not info then return levels end
    levels[#levels + 1] = string.format("Level %d: %s.%s [%d]", #levels, info.short_src, tostring(info.name), info.currentline)
  end
end))lua"};

constexpr HostFunction kTraceback{"traceback_for_host", R"lua(
rawset(_G, "traceback_for_host", function() return (debug.traceback()) end))lua"};

// The lines of a traceback, handed out in stretches that end where the scripts were called from native code.
class TracebackLines {
 public:
  explicit TracebackLines(std::string_view traceback) : mLines(Split(traceback, '\n')) {}

  std::string TakeStretch() {
    std::string text;
    while (mNext < mLines.size()) {
      text += TakeLine();
      if (mNext < mLines.size() && IsNativeCall(TrimStart(mLines[mNext]))) break;
    }
    return text;
  }

  std::string TakeRest() {
    std::string text;
    while (mNext < mLines.size()) text += TakeLine();
    return text;
  }

 private:
  static bool IsNativeCall(std::string_view line) {
    return line.starts_with("[C]") && !line.ends_with("'xpcallX'") && !line.ends_with("'xpcall'") &&
           !line.ends_with("'f'");
  }
  std::string TakeLine() { return Concat("  Lua: ", TrimStart(mLines[mNext++]), '\n'); }

  std::vector<std::string> mLines;
  // The first three are the heading and the calls that made the report.
  size_t mNext = 3;
};

bool EntersLua(const HostMethod& method) {
  return method.name.starts_with("lua_") || method.name.starts_with("luaL_");
}

}  // namespace

std::string XLuaManager::LuaStackLines() {
  if (!gInstance || !gInstance->mLuaLooper) return {};
  std::string text;
  for (const LuaValue& level : kStackInfo.In(*gInstance->State()).Call<std::vector<LuaValue>>())
    text += (level.GetKind() == LuaValue::Kind::String ? level.ToString() : "") + '\n';
  return text;
}

void XLuaManager::PrintLuaStack(std::string_view msg) { Log::Info(Concat(msg, '\n', LuaStackLines())); }
void XLuaManager::PrintLuaStackError(std::string_view msg) { Log::Error(Concat(msg, '\n', LuaStackLines())); }

std::string XLuaManager::GetStack() {
  return Concat(Time::FrameCount(), '\n', HostStackText(), '\n', LuaStackLines());
}

std::string XLuaManager::GetFullStack(std::string_view message) {
  const std::shared_ptr<LuaState> state = GetLuaState();
  const std::string traceback = state ? kTraceback.In(*state).Call<std::string>() : "";
  const std::vector<StackFrame> frames = CaptureStack(1);

  TracebackLines luaLines(traceback);
  std::string text = message.empty() ? "" : Concat(message, '\n');
  for (const StackFrame& frame : frames) {
    const HostMethod method(frame);
    text += EntersLua(method) ? luaLines.TakeStretch() + "   Quvi: [C]"
                              : Concat("   Quvi: ", frame.file, ':', frame.line);
    text += Concat(": in function [", method.type, ", ", method.name, "]\n");
  }
  if (!frames.empty()) Log::Warning(traceback);
  return text + luaLines.TakeRest();
}

}  // namespace XFrameWork
