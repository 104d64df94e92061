/*
 * Opens and closes the remote inspector and runs the Lua chunks sent to it. Opening binds the Lua
 * command first, then fills in the settings on an inactive object and activates it. A command
 * comes back through RemoteInspectorLuaBinder to DoString, which leaves the printed text or the
 * error in Result. The replaced print and AnswerOf work together through the Lua global PLOG.
 */
#include "diagnostics/X3rdBridge.h"

#include <cstdlib>

#include "diagnostics/RemoteInspectorLuaBinder.h"
#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/script/LuaState.h"
#include "shell/lua/XLuaManager.h"

namespace XFrameWork {

using namespace Engine;

namespace {

// The count from select("#", ...) includes nil arguments, so print("a", nil, 3) leaves "a nil 3"
// in PLOG. The extra parentheses cut select's results down to one value. Each call overwrites
// PLOG, so only the last print counts.
constexpr std::string_view kPrintToPlog = R"lua(
print = function(...)
  local parts = {}
  for i = 1, select("#", ...) do parts[i] = tostring((select(i, ...))) end
  PLOG = table.concat(parts, " ")
end
)lua";

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

std::string AnswerOf(LuaState& state, const std::string& content) {
  // Cleared first, or a chunk that prints nothing would answer with the text of an earlier one.
  state.Globals().Set("PLOG", LuaValue());
  state.DoString(content, "LuaState");
  const LuaValue printed = state.Globals().Get<LuaValue>("PLOG");
  const LuaValue::Kind kind = printed.GetKind();
  // A chunk may also assign PLOG itself, so a number counts as an answer; nil, a boolean or a
  // table does not.
  if (kind != LuaValue::Kind::String && kind != LuaValue::Kind::Number)
    return "PLOG does not hold a text: the chunk printed nothing.";
  return printed.ToString();
}

}  // namespace

void X3rdBridge::OpenRemoteInspector() {
  if (remoteInspector) return;
  const std::string password = Environment("TOLVO_INSPECTOR_PASSWORD");
  if (password.empty()) {
    Log::Error(
        "The remote inspector needs a password in TOLVO_INSPECTOR_PASSWORD; it does not start without one.");
    return;
  }
  BindRemoteInspectorLua();
  const Handle<SceneObject> object = SceneObject::New("RemoteInspector");
  // Inactive, so that the server starts with its settings in place.
  object->SetActive(false);
  const Handle<RemoteInspector> inspector = object->AddComponent<RemoteInspector>();
  inspector->port = port;
  if (const std::string address = Environment("TOLVO_INSPECTOR_ADDRESS"); !address.empty())
    inspector->address = address;
  inspector->SetPassword(password);
  // The object is captured by its handle, and clearing remoteInspector lets the next
  // OpenRemoteInspector start a new one.
  inspector->onClose = [object] {
    Destroy(object);
    remoteInspector = nullptr;
  };
  remoteInspector = inspector;
  object->SetActive(true);
}

void X3rdBridge::CloseRemoteInspector() {
  if (!remoteInspector) return;
  // The static is emptied first and the local handle carries the rest through, so code that runs
  // during the shutdown already finds no inspector.
  const Handle<RemoteInspector> inspector = std::exchange(remoteInspector, nullptr);
  // At once, so that a new inspector can listen on the same port before the end of the frame.
  inspector->SetEnabled(false);
  Destroy(inspector->GetSceneObject());
}

void X3rdBridge::BindRemoteInspectorLua() {
  // This goes through DoString too, so it leaves an answer of its own in Result until the first
  // command replaces it.
  PrepareLuaEnv();
  RemoteInspectorLuaBinder::Init();
  RemoteInspectorLuaBinder::BindDoString(&X3rdBridge::DoString);
}

void X3rdBridge::PrepareLuaEnv() { DoString(std::string(kPrintToPlog)); }

void X3rdBridge::DoString(const std::string& content) {
  // The inspector outlives the Lua state at a reboot, so a command may come while there is none.
  const std::shared_ptr<LuaState> state = XLuaManager::GetLuaState();
  if (!state || !state->IsOpen()) {
    RemoteInspectorLuaBinder::Result = "There is no Lua state to run the chunk in.";
    return;
  }
  try {
    RemoteInspectorLuaBinder::Result = AnswerOf(*state, content);
  } catch (const Error& error) {
    RemoteInspectorLuaBinder::Result = error.what();
  }
}

void X3rdBridge::Describe(Class<X3rdBridge>& c) {
  c.Publish("XFrameWork.Bridge.X3rdBridge");
  c.Method<&OpenRemoteInspector>("OpenRemoteInspector");
  c.Method<&CloseRemoteInspector>("CloseRemoteInspector");
}
ENGINE_CLASS(X3rdBridge);

}  // namespace XFrameWork
