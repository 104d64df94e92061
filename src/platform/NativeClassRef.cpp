/*
 * Looks a native class up by name and keeps the owning pointer in one list, which is emptied in
 * the engine's release phase.
 */
#include "platform/NativeClassRef.h"

#include "engine/scene/Frame.h"

namespace XFrameWork {

using namespace Engine;

namespace {

std::vector<std::shared_ptr<NativeClass>> gKept;

const FrameHook kForget(Phase::Release, [] { gKept.clear(); });

}  // namespace

NativeClass* NativeClassRef::Get() {
  // The name is asked for only while nothing is held.
  if (mFound.expired()) {
    if (std::shared_ptr<NativeClass> found = NativeClass::Find(mName())) mFound = gKept.emplace_back(found);
  }
  return mFound.lock().get();
}

}  // namespace XFrameWork
