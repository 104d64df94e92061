#pragma once

#include "worldmap/gizmos/XSuperMapRectGizmos.h"
#include "worldmap/modules/XSuperMapBaseModule.h"

namespace XFrameWork::SuperMap {

// Owns the map's collector of debug shapes. While there is none, adding gives null.
class XSuperMapGizmosMgr : public XSuperMapBaseModule {
 public:
  GizmosDataPtr AddGizmos(int32_t id, const Engine::Rect& rect, Color color) {
    return mGizmos ? mGizmos->AddNewRect(id, color, rect) : nullptr;
  }
  GizmosDataPtr AddQuadGizmos(int32_t id, Color color, std::span<const Vector3> point4Arr) {
    return mGizmos ? mGizmos->AddQuad(id, color, point4Arr) : nullptr;
  }
  // By record or by id.
  void RemoveGizmos(const auto& which) {
    if (mGizmos) mGizmos->RemoveGizmos(which);
  }

 private:
  void OnInit() override;
  void OnRun(bool isRun) override;

  Handle<XSuperMapRectGizmos> mGizmos;
};

}  // namespace XFrameWork::SuperMap
