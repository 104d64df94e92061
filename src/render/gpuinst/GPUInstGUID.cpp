/*
 * Numbers entities from 1 up, and prefers ids that were released.
 */
#include "render/gpuinst/GPUInstGUID.h"

#include "shell/lua/XLuaManager.h"

namespace XFrameWork {

void GPUInstGUID::Init() {
  Uninit();
  mAutoId = 1;
}

void GPUInstGUID::Uninit() {
  mAutoId = 0;
  mUidPool = {};
  mUidHash = {};
}

int GPUInstGUID::Query() {
  if (mUidPool.empty()) return mAutoId++;
  const int eid = mUidPool.front();
  mUidPool.pop_front();
  mUidHash.erase(eid);
  return eid;
}

void GPUInstGUID::Release(int eid) {
  // The set mirrors the queue, so a failed insert means that the id is already waiting there.
  if (mUidHash.insert(eid).second) {
    mUidPool.push_back(eid);
  } else {
    XLuaManager::PrintLuaStackError(fmt::format("same release uid:{0}", eid));
  }
}

}  // namespace XFrameWork
