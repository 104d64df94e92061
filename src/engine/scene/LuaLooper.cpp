/*
 * Drives Lua code from the frame. A component looks up three global functions in its start step
 * and calls them in its frame steps, while a script compiled into the state adds coroutine
 * functions to the Engine table. Each Lua coroutine is paired with a C++ task that resumes it, so
 * the waits of that task decide when the Lua body goes on.
 */
#include "engine/scene/LuaLooper.h"

#include "engine/scene/Time.h"
#include "engine/script/Class.h"

namespace Engine {
namespace {

// A coroutine reaches C++ as a function that resumes it, and returns the seconds to wait or nil at its end.
constexpr std::string_view kCoroutines = R"lua(
local startTask = ...
local create, resume, running, status, yield = coroutine.create, coroutine.resume, coroutine.running, coroutine.status, coroutine.yield

local function wait(seconds)
  if not running() then error("waiting needs a coroutine; start one with Engine.StartCoroutine", 3) end
  if type(seconds) ~= "number" then error("the time to wait must be a number, got " .. type(seconds), 3) end
  yield(seconds)
end

rawset(Engine, "WaitFrame", function() wait(0) end)
rawset(Engine, "WaitSeconds", function(seconds) wait(seconds) end)
rawset(Engine, "WaitFor", function(operation)
  while not operation.isDone do wait(0) end
end)

rawset(Engine, "StartCoroutine", function(body, ...)
  if type(body) ~= "function" then error("Engine.StartCoroutine: argument 1 must be function, got " .. type(body), 2) end
  local count, arguments = select("#", ...), {...}
  local thread = create(function() body(unpack(arguments, 1, count)) end)
  return startTask(function()
    local ok, result = resume(thread)
    if not ok then error(debug.traceback(thread, tostring(result)), 0) end
    if status(thread) ~= "dead" then return tonumber(result) or 0 end
  end)
end)
)lua";

// Each call runs the Lua body to its next yield. WaitSeconds(2) yields 2, so the task awaits
// Seconds(2); a yield without a number counts as 0, and the nil of a finished body ends the loop.
Task RunCoroutine(LuaFunction resume) {
  std::optional<float> seconds;
  while ((seconds = resume.Call<std::optional<float>>())) co_await Seconds(*seconds);
}

}  // namespace

void LuaLooper::Release() {
  mGlobals = {};
  mUpdate = mLateUpdate = mFixedUpdate = {};
}

void LuaLooper::OnStart() {
  const auto beat = [this](std::string_view name) {
    const auto value = mGlobals.Get<LuaValue>(name);
    // A global that holds something other than a function counts as missing too.
    return value.Is<LuaFunction>() ? value.As<LuaFunction>() : LuaFunction();
  };
  mUpdate = beat("UpdateBeat");
  mLateUpdate = beat("LateUpdateBeat");
  mFixedUpdate = beat("FixedUpdateBeat");
}

void LuaLooper::OnFixedUpdate() { mFixedUpdate.Call(Time::FixedDelta()); }
void LuaLooper::OnUpdate() { mUpdate.Call(Time::Delta(), Time::UnscaledDelta()); }
void LuaLooper::OnLateUpdate() { mLateUpdate.Call(); }

void AttachLuaCoroutines(LuaState& state, Component& host) {
  // Holds the host by handle, since scripts start coroutines long after this call has returned.
  const Callback<Task(LuaFunction)> startTask = [host = Handle(&host)](LuaFunction resume) {
    return host->StartTask(RunCoroutine(std::move(resume)));
  };
  state.Compile(kCoroutines, "coroutines").Call(startTask);
}

ENGINE_CLASS(LuaLooper);

}  // namespace Engine
