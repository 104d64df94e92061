/*
 * Passes the map's calls on to its modules. Init also finds out which modules take view or update
 * calls, so OnAOI and OnUpdate reach a module only after its own Init.
 */
#include "worldmap/modules/XSuperMapModuleMgr.h"

namespace XFrameWork::SuperMap {

bool XSuperMapModuleMgr::AddModule(std::shared_ptr<ISuperMapModule> module) {
  const std::string name = module->Name();
  return mModuleDict.try_emplace(name, std::move(module)).second;
}

void XSuperMapModuleMgr::Init() {
  for (const auto& [name, module] : mModuleDict) {
    if (mReleased) return;
    module->Init();
    // The lists hold plain pointers, which stay valid because mModuleDict owns the modules.
    if (auto* viewer = dynamic_cast<ISuperMapAOI*>(module.get())) mAOIList.push_back(viewer);
    if (auto* stepped = dynamic_cast<ISuperMapUpdate*>(module.get())) mUpdateList.push_back(stepped);
  }
}

void XSuperMapModuleMgr::OnRun(bool isRun) {
  // Resuming can reach a script that pauses again, and the modules still to come must hear the later word.
  mRunning = isRun;
  for (const auto& [name, module] : mModuleDict) {
    if (mReleased) return;
    module->Run(mRunning);
  }
}

void XSuperMapModuleMgr::OnAOI(Vector3 pos) {
  for (size_t i = 0; i < mAOIList.size() && !mReleased; ++i) mAOIList[i]->OnViewAOI(pos);
}

void XSuperMapModuleMgr::OnUpdate() {
  for (size_t i = 0; i < mUpdateList.size() && !mReleased; ++i) mUpdateList[i]->OnUpdate();
}

void XSuperMapModuleMgr::Unint() {
  // Set before the walk, so that a walk further up the stack stops once its current call returns.
  mReleased = true;
  for (const auto& [name, module] : mModuleDict) module->Uninit();
}

}  // namespace XFrameWork::SuperMap
