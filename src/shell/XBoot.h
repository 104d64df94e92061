#pragma once

#include "shell/XUManager.h"

namespace XFrameWork {

// The registry of the managers, which are components of the game root. All its state is static.
class XBoot {
 public:
  static XBoot& Instance();

  static const std::string& GameRootName();
  static void SetGameRootName(std::string name);
  // Found by name and kept; empty when there is no such object.
  static Engine::Handle<Engine::SceneObject> GameRoot();

  // False, with an error line, when the name is taken; a NullError without a game root.
  static bool AddManager(const Engine::ClassInfo& type, const std::string& typeName);
  template <class T>
  static bool AddManager(const std::string& typeName) {
    return AddManager(Engine::ClassOf<T>(), typeName);
  }

  // Empty for an unknown name; a TypeError when the name holds another kind of manager.
  template <class T>
  static Engine::Handle<T> GetManager(const std::string& typeName) {
    return GetManager(Engine::ClassOf<T>(), typeName).template As<T>();
  }

  // The name is free at once; the manager is destroyed at the end of the frame.
  static bool RemoveManager(const std::string& typeName);
  static int GetManagerCount();

  static void OnManagerActive();
  static void OnManagerDestroyed();
  // Jumps to 1000 when the last manager goes, so it never reads 0 again: do not wait for that.
  static int GetManagerAliveCnt();

 private:
  static Engine::Handle<Engine::Component> GetManager(const Engine::ClassInfo& type,
                                                      const std::string& typeName);
};

}  // namespace XFrameWork
