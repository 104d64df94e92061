/*
 * Keeps the managers by name and creates them as components of one scene object, the game root.
 * AddManager records a handle, GetManager reads it back with a type check, and RemoveManager drops
 * it and destroys the component. The count of living managers is separate: it moves only through
 * OnManagerActive and OnManagerDestroyed.
 */
#include "shell/XBoot.h"

#include "core/config/XAppConst.h"
#include "engine/base/Log.h"
#include "engine/base/ToText.h"
#include "engine/scene/Frame.h"

namespace XFrameWork {

using namespace Engine;

namespace {

constexpr int kAliveCountAfterShutdown = 1000;

struct Registry {
  std::string gameRootName = XAppConst::RootName;
  Handle<SceneObject> gameRoot;
  std::map<std::string, Handle<Component>> managers;
  int aliveCount = 0;
};

Registry gRegistry;
const FrameHook kReset(Phase::Release, [] { gRegistry = {}; });

}  // namespace

XBoot& XBoot::Instance() {
  static XBoot instance;
  return instance;
}

const std::string& XBoot::GameRootName() { return gRegistry.gameRootName; }
// A root that has already been found stays in use; the new name matters only for the next search.
void XBoot::SetGameRootName(std::string name) { gRegistry.gameRootName = std::move(name); }

Handle<SceneObject> XBoot::GameRoot() {
  if (!gRegistry.gameRoot) gRegistry.gameRoot = SceneObject::Find(gRegistry.gameRootName);
  return gRegistry.gameRoot;
}

bool XBoot::AddManager(const ClassInfo& type, const std::string& typeName) {
  // Tests the name and not the handle, so a manager destroyed by other means blocks its name until
  // RemoveManager is called.
  if (gRegistry.managers.contains(typeName)) {
    Log::Error("Error AddManager Duplication " + typeName);
    return false;
  }
  // The name is entered only after this returns, so GetManager does not find the manager while it
  // is being added.
  const Handle<Component> manager = Require(GameRoot(), "the object " + GameRootName()).AddComponent(type);
  gRegistry.managers[typeName] = manager;
  return true;
}

Handle<Component> XBoot::GetManager(const ClassInfo& type, const std::string& typeName) {
  const auto found = gRegistry.managers.find(typeName);
  if (found == gRegistry.managers.end()) return nullptr;
  const Handle<Component>& manager = found->second;
  // An empty handle passes the check and is returned as it is.
  if (manager && !manager->GetClass().IsA(type))
    throw TypeError(
        Concat("the manager ", typeName, " is a ", manager->GetClass().name, ", not a ", type.name));
  return manager;
}

bool XBoot::RemoveManager(const std::string& typeName) {
  const auto entry = gRegistry.managers.extract(typeName);
  if (entry) Destroy(entry.mapped());
  return !entry.empty();
}

int XBoot::GetManagerCount() { return static_cast<int>(gRegistry.managers.size()); }

void XBoot::OnManagerActive() { ++gRegistry.aliveCount; }

void XBoot::OnManagerDestroyed() {
  // With two managers, the first destruction leaves 1 and returns, and the second reaches 0 and
  // logs. Managers added later count up from 1000, so removing them again does not repeat the
  // line.
  if (--gRegistry.aliveCount > 0) return;
  gRegistry.aliveCount = kAliveCountAfterShutdown;
  Log::Info("->->->->->->->->->->->->->->->-> OnShutDownGame");
}

int XBoot::GetManagerAliveCnt() { return gRegistry.aliveCount; }

}  // namespace XFrameWork
