#pragma once

#include "engine/gfx/Camera.h"
#include "engine/gfx/VirtualCamera.h"
#include "worldmap/XSuperMap.h"

namespace XFrameWork {

// Owns one map under its own object, and steps it while it runs. Positions are in scene coordinates.
class XSuperMapController : public Engine::Component {
 public:
  using Map = SuperMap::XSuperMap;

  // Null before the first SetInitPos, and after Exit.
  std::shared_ptr<Map> GetSuperMap() const { return mSuperMap; }
  // Creates the map when there is none, starting at the followed object if one is set. On a map that
  // exists, the position holds over that of a followed object.
  void SetInitPos(Engine::Vector3 pos);
  // The view follows at the next step.
  void ShowViewAtPos(Engine::Vector3 pos);
  void Exit();

  // These four also hold for a map that is created later.
  void SetFollowTransform(const Engine::Handle<Engine::Transform>& trans, Engine::Vector3 offset);
  void SetRun(bool bRun);
  void SetLoadCallback(const Map::LoadCallback& callback);
  void SetThemeCallback(const Map::ThemeCallback& callback);

  void OnUpdate() override;
  void OnDestroy() override { Exit(); }

  static void Describe(Engine::Class<XSuperMapController, Engine::Component>& c);

  // Or a path that ends in it.
  std::string mapName;
  Engine::Handle<Engine::Transform> followTrans;
  // Kept for the scripts.
  Engine::Handle<Engine::Camera> cam;
  Engine::Handle<Engine::VirtualCamera> virtualCam;

 private:
  void InitSuperMap(Engine::Vector3 initPos);

  std::shared_ptr<Map> mSuperMap;
  bool mRunning = false;
  // Whether the map has run since it was made, and whether its waiting has been told.
  bool mMapHasRun = false;
  bool mToldWaiting = false;
  Engine::Vector3 mFollowOffset;
  Map::LoadCallback mLoadCallback;
  Map::ThemeCallback mThemeCallback;
};

}  // namespace XFrameWork
