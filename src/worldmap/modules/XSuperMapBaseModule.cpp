/*
 * Records a module's released and running state before calling its own hook, so that code reached
 * from OnUninit or OnRun already sees the new value.
 */
#include "worldmap/modules/XSuperMapBaseModule.h"

#include "engine/base/Log.h"
#include "engine/base/StackTrace.h"

namespace XFrameWork::SuperMap {

void XSuperMapBaseModule::Uninit() {
  mReleased = true;
  OnUninit();
}

void XSuperMapBaseModule::Run(bool isRun) {
  mRunning = isRun;
  OnRun(isRun);
}

std::string XSuperMapBaseModule::GetModuleName() const { return Engine::ShortTypeName(typeid(*this)); }

void XSuperMapBaseModule::Log(std::string_view msg) const {
  Engine::Log::Info(Engine::Concat('[', GetModuleName(), "]:", msg));
}

}  // namespace XFrameWork::SuperMap
