#pragma once

#include "engine/scene/SceneObject.h"
#include "shell/XManagerName.h"

namespace XFrameWork {

// The base of the long-lived services on the game root. A manager's OnCreate stores its name and its static
// `Handle<T> gInstance`; its DoInit hides this one; its OnDestroy ends by calling this one.
class XUManager : public Engine::Component {
 public:
  void OnStart() final;
  bool DoInit() { return true; }
  void OnDestroyBefore() { StopAllTasks(); }
  void OnDestroy() override;

  const std::string& GetManagerName() const { return mManagerName; }
  void SetManagerName(std::string name) { mManagerName = std::move(name); }
  const std::string& GetManagerLastError() const { return mManagerLastError; }
  void SetManagerLastError(std::string error) { mManagerLastError = std::move(error); }
  // The name in square brackets, as it was at the first call.
  const std::string& ManagerTitle();

  static void Describe(Engine::Class<XUManager, Engine::Component>& c);

 protected:
  std::string mManagerName;

 private:
  std::string mManagerLastError;
  std::string mManagerTitle;
};

}  // namespace XFrameWork
