#pragma once

#include <optional>
#include <string>

#include "engine/base/Callback.h"
#include "engine/scene/Asset.h"
#include "shell/XBoot.h"

namespace XFrameWork {

// What the boot needs from the folders above this one; the application fills it in. The order of the adds,
// the DoInit calls and the removals is XMain's own. Whatever is not connected is passed over.
struct BootPlan {
  struct Manager {
    bool (*add)(const std::string& name);
    bool (*init)(const std::string& name);
  };

  // `name` is one of XManagerName.
  template <class T>
  void Manage(const std::string& name) {
    managers[name] = {&XBoot::AddManager<T>,
                      [](const std::string& key) { return XBoot::GetManager<T>(key)->DoInit(); }};
  }

  std::map<std::string, Manager> managers;

  // (message, title, fade out, log)
  Engine::Callback<void(const std::string&, const std::string&, bool, bool)> messageBox;
  Engine::Callback<void()> onBackPressed;
  Engine::Callback<void()> initGameWin;
  Engine::Callback<void()> releaseGameWin;
  // (pipeline asset, names of the render features that start switched on)
  Engine::Callback<void(const Engine::Handle<Engine::Asset>&, const std::vector<std::string>&)> initPipeline;
  Engine::Callback<void()> initTextSettings;
  Engine::Callback<void()> initWorldLines;
  Engine::Callback<void()> uninitWorldLines;
  // (boot object, show, reference frame rate)
  Engine::Callback<void(Engine::SceneObject&, bool, int)> showFps;
  // None unless a developer has chosen a language; an empty choice is a choice.
  Engine::Callback<std::optional<std::string>()> debugLanguage;
  // After a boot or a reboot that failed.
  Engine::Callback<void()> onBootFailed;
};

}  // namespace XFrameWork
