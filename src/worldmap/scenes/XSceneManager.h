#pragma once

#include <atomic>

#include "engine/assets/Scenes.h"
#include "engine/base/OrderedMap.h"
#include "engine/script/LuaValue.h"
#include "shell/XUManager.h"
#include "worldmap/scenes/XSuperScene.h"

namespace XFrameWork {

// Keeps the super scenes and steps the current one's map. It loads engine scenes one after the other, and
// tells the game table of every scene that has loaded. The static operations do nothing without a manager.
class XSceneManager : public XUManager {
 public:
  using Mode = Engine::LoadSceneMode;

  static inline Engine::Handle<XSceneManager> gInstance;
  // Set by an unload, and cleared only by the scripts. While it is set, further unloads are answered false.
  static inline bool IsSceneUnloading = false;
  // Loads begun and not yet reported. Scenes that are loaded by other means take it below 0.
  static inline std::atomic<int32_t> LoadSceneRef = 0;

  static Engine::Handle<XSceneManager> Instance() { return gInstance; }
  static int32_t AddLoadSceneRef() { return ++LoadSceneRef; }
  static int32_t DelLoadSceneRef() { return --LoadSceneRef; }
  static int32_t GetLoadSceneRef() { return LoadSceneRef; }

  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroy() override;

  // Makes it the current one, creating it on first use. No name, or an empty one, leaves none current.
  static std::shared_ptr<XSuperScene> DoOpenSuperScene(const std::optional<std::string>& sceneName);
  std::shared_ptr<XSuperScene> OpenSuperScene(const std::optional<std::string>& name);

  static bool IsSceneInBuildList(const std::string& sceneName);
  // Inside the call, unless another load is pending.
  static void LoadScene(const std::string& sceneName, Mode mode = Mode::Single);
  static void LoadSceneAsync(const std::string& sceneName, Mode mode = Mode::Single);
  void DoLoadSceneAsync(const std::string& sceneName, Mode mode);
  // The function is told whether the scene was unloaded.
  static void UnLoadSceneAsync(const std::string& sceneName, const Engine::LuaFunction& luaFunc = {});
  void DoUnLoadSceneAsync(const std::string& sceneName, const Engine::LuaFunction& luaFunc = {});

  static void Describe(Engine::Class<XSceneManager, XUManager>& c);

  std::shared_ptr<XSuperScene> curSuperScene;

 private:
  bool IsLoadPending() const;
  void OnSceneLoaded(const Engine::Scene& scene, Mode mode);
  Engine::Task LoadWhenFree(std::string sceneName, Mode mode);
  Engine::Task LoadInBackground(std::string sceneName, Mode mode);
  Engine::Task Unload(std::string sceneName, Engine::LuaFunction luaFunc);

  std::shared_ptr<Engine::SceneOperation> mSceneLoadAsnyc;
  Engine::OrderedMap<std::string, std::shared_ptr<XSuperScene>> mSuperSceneMap;
};

}  // namespace XFrameWork
