#pragma once

#include "engine/scene/LuaLooper.h"
#include "engine/script/Convert.h"
#include "shell/XUManager.h"
#include "shell/lua/LuaBundleSource.h"

namespace XFrameWork {

class LuaLooperBehind;

// Owns the Lua state, runs "main.lua", and calls the game table that the scripts hand over.
class XLuaManager : public XUManager {
 public:
  static inline Engine::Handle<XLuaManager> gInstance;
  static inline std::vector<std::string> EmptyStringArray;
  static inline Engine::LuaTable mGameLuaTable;
  // Connected by the application. Without it, scripts come from whatever script source is installed.
  static inline std::shared_ptr<LuaBundleSource> (*makeLoader)() = nullptr;
  // Raised for each new state, just before "main.lua" runs in it.
  static inline Engine::Event<Engine::LuaState&> beforeMain;

  static Engine::Handle<XLuaManager> Instance() { return gInstance; }
  // Null without a manager.
  static std::shared_ptr<Engine::LuaState> GetLuaState();

  void OnCreate() override;
  // Throws when "main.lua" is missing or fails.
  bool DoInit();
  void OnDestroy() override;

  void DoFile(const std::string& filename);
  void DoString(std::string_view code);
  // By a dotted path from the globals. A miss is logged, and gives an empty function or no results.
  Engine::LuaFunction GetFunction(std::string_view funcName);
  std::vector<Engine::LuaValue> CallFunction(std::string_view funcName,
                                             const std::vector<Engine::LuaValue>& args);
  void LuaGC();

  static void BindLua_LGameInterface(Engine::LuaTable table);
  // game:name(args...). Nothing happens without a game table or such a function; a script error is thrown.
  template <class... Args>
  static void CallGame(std::string_view name, const Args&... args) {
    mGameLuaTable.CallMethod(name, args...);
  }
  template <class Scene, class Mode>
  static void OnZeltoSceneLoaded(const Scene& scene, Mode mode) {
    CallGame("ZeltoOnSceneLoaded", scene, mode);
  }
  static void OnZeltoTimelineEventCall(int storyId, int eventId);
  static void OnZeltoTimelineEventFuncCall(int storyId, const std::string& funcName);
  static void BigWorldObjMoveUpdate(int instId);
  static void BigWorldObjMoveEnd(int instId);
  Engine::LuaFunction GetLateUpdateFunc() const;

  // The loader's operations; without a loader they have neutral results.
  void SetKeepBundle(bool keep);
  void ClearAllBundle(bool bUnloadAllObjects);
  void ReloadLuaBundle(const std::string& bundleName, const LuaBundleSource::ReloadCallback& callback);
  std::vector<std::string> GetAllLuaPathInBundle(const std::string& bundleName);
  int GetLuaBundleCount() const;

  // One log line: the message, then the script stack while scripts run.
  static void PrintLuaStack(std::string_view msg);
  static void PrintLuaStackError(std::string_view msg);
  // The frame number, the native stack and the script stack.
  static std::string GetStack();
  // The native stack with the script's lines at the places where it entered Lua.
  static std::string GetFullStack(std::string_view message);

  static void Describe(Engine::Class<XLuaManager, XUManager>& c);

 private:
  // A copy of the pointer, since a script may destroy the manager during the call.
  std::shared_ptr<Engine::LuaState> State() const;
  void AddLoopers();
  void RemoveLoopers();
  static std::string LuaStackLines();

  std::shared_ptr<LuaBundleSource> mLuaLoader;
  std::shared_ptr<Engine::LuaState> mLuaState;
  Engine::Handle<Engine::LuaLooper> mLuaLooper;
  Engine::Handle<LuaLooperBehind> mLuaLoopBehind;
};

}  // namespace XFrameWork
