#include "worldmap/scenes/XSuperMapController.h"

#include "core/io/XFileUtil.h"
#include "engine/base/Log.h"
#include "engine/base/ToText.h"
#include "engine/script/Class.h"

namespace XFrameWork {

using namespace Engine;

void XSuperMapController::SetInitPos(Vector3 pos) {
  mSuperMap ? mSuperMap->SetInitPos(pos) : InitSuperMap(pos);
}

// The summary can arrive inside InitMap, so the map is given all that it needs before that.
void XSuperMapController::InitSuperMap(Vector3 initPos) {
  const auto map = mSuperMap = std::make_shared<Map>();
  mMapHasRun = mRunning;
  mToldWaiting = false;
  map->SetLoadCallback(mLoadCallback);
  map->SetThemeCallback(mThemeCallback);
  // A followed object's position holds over the initial one at creation; a later SetInitPos holds over both.
  map->SetInitPos(initPos);
  map->SetFollowTransform(followTrans, mFollowOffset);
  map->InitMap(XFileUtil::PathGetLastDirSection(mapName), GetTransform());
  if (map == mSuperMap) map->SetRun(mRunning);
}

void XSuperMapController::ShowViewAtPos(Vector3 pos) {
  if (mSuperMap) mSuperMap->RefreshAOIByPos(pos);
}

void XSuperMapController::Exit() {
  mRunning = false;
  if (const auto map = std::exchange(mSuperMap, nullptr)) {
    map->SetRun(false);
    map->Exit();
  }
}

void XSuperMapController::SetFollowTransform(const Handle<Transform>& trans, Vector3 offset) {
  followTrans = trans;
  mFollowOffset = offset;
  if (mSuperMap) mSuperMap->SetFollowTransform(trans, offset);
}

void XSuperMapController::SetRun(bool bRun) {
  mRunning = bRun;
  mMapHasRun = mMapHasRun || bRun;
  if (mSuperMap) mSuperMap->SetRun(bRun);
}

void XSuperMapController::SetLoadCallback(const Map::LoadCallback& callback) {
  mLoadCallback = callback;
  if (mSuperMap) mSuperMap->SetLoadCallback(callback);
}

void XSuperMapController::SetThemeCallback(const Map::ThemeCallback& callback) {
  mThemeCallback = callback;
  if (mSuperMap) mSuperMap->SetThemeCallback(callback);
}

void XSuperMapController::OnUpdate() {
  if (mRunning && mSuperMap) mSuperMap->OnUpdate();
  // A map made while the controller stands, as after Exit, loads nothing until it is run; a map that was
  // paused after it ran is the scripts' choice.
  if (mSuperMap && !mMapHasRun && !std::exchange(mToldWaiting, true)) {
    Log::Warning(
        Concat("The map ", mapName, " of ", GetSceneObject()->Name(),
               " loads nothing: SetInitPos made it while the controller was not running (as after Exit "
               "or before the first SetRun), and it waits for SetRun(true)"));
  }
}

void XSuperMapController::Describe(Class<XSuperMapController, Component>& c) {
  c.Publish("XFrameWork.XSuperMapController");
  c.Field<&XSuperMapController::mapName>("mapName");
  c.Field<&XSuperMapController::followTrans>("followTrans");
  c.Field<&XSuperMapController::cam>("cam");
  c.Field<&XSuperMapController::virtualCam>("virtualCam");
  c.Method<&XSuperMapController::GetSuperMap>("GetSuperMap");
  c.Method<&XSuperMapController::SetFollowTransform>("SetFollowTransform");
  c.Method<&XSuperMapController::SetRun>("SetRun");
  c.Method<&XSuperMapController::SetLoadCallback>("SetLoadCallback");
  c.Method<&XSuperMapController::SetThemeCallback>("SetThemeCallback");
  c.Method<&XSuperMapController::SetInitPos>("SetInitPos");
  c.Method<&XSuperMapController::ShowViewAtPos>("ShowViewAtPos");
  c.Method<&XSuperMapController::Exit>("Exit");
}
ENGINE_CLASS(XSuperMapController);

}  // namespace XFrameWork
