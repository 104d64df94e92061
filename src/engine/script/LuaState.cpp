/*
 * Opens the one Lua state, loads scripts into it and looks up their values. The constructor fills
 * gRuntime in steps: the standard libraries and the registry slots come first, because each Frame
 * pushes the error handler, and the prelude and the binder build on them. Script text, whether
 * given directly or read through the current ScriptSource, is compiled by one helper. Closing only
 * marks the state as closed and changes the epoch; the memory goes once no Frame is open.
 */
#include "engine/script/LuaState.h"

#include <cstring>

#include "engine/base/Log.h"
#include "engine/base/StackTrace.h"
#include "engine/script/Convert.h"
#include "engine/script/Runtime.h"
#include "engine/script/ScriptSource.h"
#include "engine/script/modules/NativeModules.h"

namespace Engine {

using Script::gRuntime;

namespace {

// An error that has crossed C++ on its way up has its traceback already.
int AddTraceback(lua_State* L) {
  // An error value may be a table or nil. The kept `tostring` turns it into text in slot 1, where
  // the rest of the function expects it.
  if (!lua_isstring(L, 1)) {
    lua_rawgeti(L, LUA_REGISTRYINDEX, gRuntime.toString);
    lua_insert(L, 1);
    lua_call(L, 1, 1);
  }
  const char* message = lua_tostring(L, 1);
  if (!message || !std::strstr(message, "\nstack traceback:")) luaL_traceback(L, L, message, 1);
  return 1;
}

// The levels of the running script as Lua's own traceback lists them. They are read without touching the
// script's heap, so that a line may be written anywhere, in a collector's finalizer too.
std::string RunningTraceback() {
  constexpr int kShownLevels = 20;
  if (!IsMainThread()) return {};
  lua_State* L = gRuntime.running;
  lua_Debug level;
  if (!L || !lua_getstack(L, 0, &level)) return {};
  std::string text = "stack traceback:";
  for (int depth = 0; lua_getstack(L, depth, &level); ++depth) {
    if (depth == kShownLevels) {
      text += "\n\t...";
      break;
    }
    lua_getinfo(L, "Sln", &level);
    text += Concat("\n\t", level.short_src, ':');
    if (level.currentline > 0) text += Concat(level.currentline, ':');
    if (*level.namewhat) {
      text += Concat(" in function '", level.name, '\'');
    } else if (*level.what == 'm') {
      text += " in main chunk";
    } else if (*level.what == 'C') {
      text += " ?";
    } else {
      text += Concat(" in function <", level.short_src, ':', level.linedefined, '>');
    }
  }
  return text;
}

// GetTable runs this through Frame::Call, so that an error raised by an `__index` is caught.
int Index(lua_State* L) {
  lua_gettable(L, 1);
  return 1;
}

int Print(lua_State* L) {
  std::string line;
  for (int index = 1, count = lua_gettop(L); index <= count; ++index) {
    const Script::Frame frame(L);
    lua_rawgeti(L, LUA_REGISTRYINDEX, gRuntime.toString);
    lua_pushvalue(L, index);
    frame.Call(1, 1);
    line += (index > 1 ? "\t" : "") + Script::Read<std::string>(L, -1);
  }
  Log::Info(std::move(line));
  return 0;
}

void PushChunk(lua_State* L, std::string_view code, const std::string& chunkName) {
  code = SkipUtf8Mark(code);
  if (luaL_loadbuffer(L, code.data(), code.size(), chunkName.c_str()) == 0) return;
  throw ScriptError(lua_tostring(L, -1));
}

bool PushScript(lua_State* L, const std::string& fileName) {
  const std::optional<Bytes> code = ScriptSource::Current().ReadFile(fileName);
  if (code) PushChunk(L, AsText(*code), '@' + fileName);
  return code.has_value();
}

int FindModule(lua_State* L) {
  std::string fileName = Script::Read<std::string>(L, 1);
  std::ranges::replace(fileName, '.', '/');
  fileName += ".lua";
  // `require` calls what a loader returns if it is a function, and adds it to its own error
  // message if it is a string.
  if (!PushScript(L, fileName)) Script::Push(L, "\n\tno script '" + fileName + "'");
  return 1;
}

// `require` looks at the preloaded modules and at the script source, and never at the file system.
void InstallModuleFinder(lua_State* L) {
  const Script::StackMark mark(L);
  lua_getglobal(L, "package");
  lua_getfield(L, -1, "loaders");
  // The list is cut from its end: of four loaders, 4 and 3 become nil, 2 becomes FindModule, and
  // 1, the preload lookup, stays.
  for (int place = static_cast<int>(lua_objlen(L, -1)); place > 1; --place) {
    place == 2 ? lua_pushcfunction(L, Script::ForScript<FindModule>) : lua_pushnil(L);
    lua_rawseti(L, -2, place);
  }
}

int Keep(lua_State* L, lua_CFunction function) {
  lua_pushcfunction(L, function);
  return luaL_ref(L, LUA_REGISTRYINDEX);
}

void OpenLibraries(lua_State* L) {
  luaL_openlibs(L);
  gRuntime.errorHandler = Keep(L, AddTraceback);
  gRuntime.indexer = Keep(L, Index);
  lua_getglobal(L, "tostring");
  gRuntime.toString = luaL_ref(L, LUA_REGISTRYINDEX);
  lua_register(L, "print", Script::ForScript<Print>);
  OpenNativeModules(L);
  InstallModuleFinder(L);
}

void OpenBinder(lua_State* L) {
  const Script::Frame frame(L);
  PushChunk(L, Script::kPrelude, "=prelude");
  frame.Call(0, 1);
  gRuntime.prelude = luaL_ref(L, LUA_REGISTRYINDEX);
  Script::OpenShapes(L);
  Script::OpenUserdata(L);
  Script::OpenViews(L);
  Script::PublishAll(L);
}

}  // namespace

void Script::FreeStateWhenIdle() {
  if (gRuntime.isOpen || gRuntime.depth > 0 || !gRuntime.main) return;
  // `main` is null before lua_close runs any finalizer, so a Frame that ends inside one cannot
  // close the state a second time.
  lua_close(std::exchange(gRuntime.main, nullptr));
  gRuntime.running = nullptr;
}

LuaState::LuaState() {
  // Tests `main` and not `isOpen`, since a state closed by a running script still has its memory.
  if (gRuntime.main) throw InvalidOperationError("another Lua state is still in use; close it first");
  lua_State* L = luaL_newstate();
  if (!L) throw Error("there is no memory for a Lua state");
  gRuntime.main = gRuntime.running = L;
  // Must come before the libraries and the binder: the end of the outermost Frame frees a state
  // that is not open.
  gRuntime.isOpen = true;
  // The epoch starts at 1, so the first state gets 2. Closing it makes 3, and nothing made in it
  // matches any more.
  mEpoch = ++gRuntime.epoch;
  SetScriptStackSource(RunningTraceback);
  OpenLibraries(L);
  OpenBinder(L);
}

void LuaState::Close() {
  if (!IsOpen()) return;
  gRuntime.isOpen = false;
  ++gRuntime.epoch;
  Script::FreeStateWhenIdle();
}

bool LuaState::IsOpen() const { return mEpoch == gRuntime.epoch; }

void LuaState::RequireOpen() const {
  if (!IsOpen()) throw InvalidOperationError("the Lua state has been closed");
}

size_t LuaState::MemoryBytes() {
  if (!gRuntime.isOpen) return 0;
  // LUA_GCCOUNT gives whole kilobytes and LUA_GCCOUNTB the bytes left over: 3 and 512 make 3584.
  return size_t{1024} * lua_gc(gRuntime.running, LUA_GCCOUNT, 0) + lua_gc(gRuntime.running, LUA_GCCOUNTB, 0);
}

LuaFunction LuaState::Compile(std::string_view code, std::string_view chunkName) {
  // A Frame alone would accept another state that has been opened since.
  RequireOpen();
  const Script::Frame frame;
  PushChunk(frame.L, code, Concat('=', chunkName));
  return {frame.L, -1};
}

std::vector<LuaValue> LuaState::DoString(std::string_view code, std::string_view chunkName) {
  return Compile(code, chunkName).CallWith({});
}

std::vector<LuaValue> LuaState::DoFile(const std::string& fileName) {
  RequireOpen();
  const Script::Frame frame;
  if (!PushScript(frame.L, fileName)) throw ScriptError("cannot find the script '" + fileName + "'");
  return LuaFunction(frame.L, -1).CallWith({});
}

LuaTable LuaState::Globals() { return IsOpen() ? LuaTable(gRuntime.running, LUA_GLOBALSINDEX) : LuaTable(); }

LuaValue LuaState::GetValue(std::string_view path) {
  if (!IsOpen()) return {};
  const Script::Frame frame;
  lua_pushvalue(frame.L, LUA_GLOBALSINDEX);
  // "a.b" takes two steps: begin 0 with end 1, then begin 2 with end 3; begin 4 ends the loop.
  // Each step puts the value it reached in the place of its parent.
  for (size_t begin = 0; begin <= path.size();) {
    if (!lua_istable(frame.L, -1)) return {};
    const size_t end = std::min(path.find('.', begin), path.size());
    Script::Push(frame.L, path.substr(begin, end - begin));
    Script::GetTable(frame.L, -2);
    lua_remove(frame.L, -2);
    begin = end + 1;
  }
  return {frame.L, -1};
}

LuaFunction LuaState::GetFunction(std::string_view path) {
  const LuaValue value = GetValue(path);
  if (value.Is<LuaFunction>()) return value.As<LuaFunction>();
  Log::Warning(Concat("Lua function ", path, " does not exist"));
  return {};
}

void LuaState::CollectGarbage() {
  if (!IsOpen()) return;
  const Script::Frame frame;
  // The collection runs in a protected call, so that an error raised during it becomes a
  // ScriptError and does not reach Lua's panic function.
  lua_pushcfunction(frame.L, [](lua_State* L) { return lua_gc(L, LUA_GCCOLLECT, 0); });
  frame.Call(0, 0);
}

}  // namespace Engine
