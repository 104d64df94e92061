/*
 * Reports a manager's start and destruction to XBoot, stopping its tasks before the latter, and
 * caches its bracketed title, which a later rename leaves unchanged.
 */
#include "shell/XUManager.h"

#include "engine/script/Class.h"
#include "shell/XBoot.h"

namespace XFrameWork {

void XUManager::OnStart() { XBoot::OnManagerActive(); }

void XUManager::OnDestroy() {
  StopAllTasks();
  XBoot::OnManagerDestroyed();
}

const std::string& XUManager::ManagerTitle() {
  if (mManagerTitle.empty()) mManagerTitle = '[' + mManagerName + ']';
  return mManagerTitle;
}

void XUManager::Describe(Engine::Class<XUManager, Engine::Component>&) {}
ENGINE_CLASS(XUManager);

}  // namespace XFrameWork
