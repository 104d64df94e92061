#pragma once

#include "worldmap/XSuperMapHelper.h"

namespace XFrameWork::SuperMap {

// An entity's request for a resource that it will hand back. A load that fails leaves no reference, so
// handing that one back would take away the reference of whoever loads the resource later.
class ResRequest {
 public:
  void Load(int32_t resId, const ResCallback& callback) {
    mResId = resId;
    mCallback = callback;
    XSuperMapHelper::LoadRes(resId, callback);
  }
  // For the callback to pass on what it got.
  void OnAnswer(const Handle<Engine::Object>& asset) {
    if (!asset) mCallback = nullptr;
  }
  void Unload() {
    if (const ResCallback callback = std::exchange(mCallback, {}))
      XSuperMapHelper::UnloadRes(mResId, callback);
  }

 private:
  int32_t mResId = 0;
  ResCallback mCallback;
};

}  // namespace XFrameWork::SuperMap
