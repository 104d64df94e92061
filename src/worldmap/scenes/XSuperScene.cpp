/*
 * Holds one map for a named scene and passes steps and the follow target on to it. NewSuperMap
 * creates the map on its first call; until then OnUpdate does nothing and SetFollowTransform only
 * stores the transform. The offset is not stored, so a target set through SetFollowTransform
 * reaches the map only if the map exists by then.
 */
#include "worldmap/scenes/XSuperScene.h"

#include "engine/script/Class.h"

namespace XFrameWork {

using namespace Engine;

void XSuperScene::OnUpdate() const {
  if (superMap) superMap->OnUpdate();
}

std::shared_ptr<SuperMap::XSuperMap> XSuperScene::NewSuperMap(const std::string& mapName,
                                                              const Handle<Transform>& mapRoot) {
  // The member is set before InitMap runs, so code called from inside InitMap already finds the
  // map here.
  if (!superMap) superMap = std::make_shared<SuperMap::XSuperMap>();
  superMap->InitMap(mapName, mapRoot);
  return superMap;
}

void XSuperScene::SetFollowTransform(const Handle<Transform>& trans, Vector3 offset) {
  followTransform = trans;
  if (superMap) superMap->SetFollowTransform(trans, offset);
}

void XSuperScene::Describe(Class<XSuperScene>& c) {
  c.Publish("XFrameWork.XSuperScene");
  c.Constructor<std::string>();
  c.Field<&XSuperScene::name>("name", Scripted);
  c.Field<&XSuperScene::superMap>("superMap", Scripted);
  c.Field<&XSuperScene::camera>("camera", Scripted);
  c.Field<&XSuperScene::virtualCamera>("virtualCamera", Scripted);
  c.Field<&XSuperScene::followTransform>("followTransform", Scripted);
  c.Method<&XSuperScene::OnUpdate>("OnUpdate");
  c.Method<&XSuperScene::NewSuperMap>("NewSuperMap");
  c.Method<&XSuperScene::SetFollowTransform>("SetFollowTransform");
  c.Method<&XSuperScene::InitScene>("InitScene");
}
ENGINE_CLASS(XSuperScene);

}  // namespace XFrameWork
