/*
 * Creates the collector of debug shapes on an object that the current map adopts, and switches
 * that object on and off with the module.
 */
#include "worldmap/gizmos/XSuperMapGizmosMgr.h"

#include "worldmap/XSuperMap.h"

namespace XFrameWork::SuperMap {

void XSuperMapGizmosMgr::OnInit() {
  if (const auto map = XSuperMap::Current)
    mGizmos = map->Adopt(SceneObject::New("SuperMapGizmos"))->AddComponent<XSuperMapRectGizmos>();
}

void XSuperMapGizmosMgr::OnRun(bool isRun) {
  if (mGizmos) mGizmos->GetSceneObject()->SetActive(isRun);
}

}  // namespace XFrameWork::SuperMap
