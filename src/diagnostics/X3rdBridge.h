#pragma once

#include "engine/inspector/RemoteInspector.h"
#include "engine/script/Class.h"

namespace XFrameWork {

// Starts and stops the remote inspector, whose console command "lua" runs a chunk in the game's Lua state.
// The password comes from the environment variable TOLVO_INSPECTOR_PASSWORD, and the inspector does not start
// without one; it listens on loopback unless TOLVO_INSPECTOR_ADDRESS names another address.
class X3rdBridge {
 public:
  static inline Engine::Handle<Engine::RemoteInspector> remoteInspector;
  // Where the next inspector listens; 0 lets the system pick.
  static inline int port = Engine::RemoteInspector::kDefaultPort;

  // Nothing when one is running.
  static void OpenRemoteInspector();
  // Nothing when none is running.
  static void CloseRemoteInspector();

  static void BindRemoteInspectorLua();
  // Replaces the scripts' print for the rest of the state's life: it only keeps its text in PLOG.
  static void PrepareLuaEnv();
  // Runs the chunk; RemoteInspectorLuaBinder::Result then holds the last print's text, or the failure.
  static void DoString(const std::string& content);

  static void Describe(Engine::Class<X3rdBridge>& c);
};

}  // namespace XFrameWork
