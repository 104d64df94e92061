#pragma once

#include "engine/gfx/Camera.h"
#include "engine/gfx/VirtualCamera.h"
#include "worldmap/XSuperMap.h"

namespace XFrameWork {

// A named holder of one map, which the scene manager steps while it is the current one.
class XSuperScene {
 public:
  explicit XSuperScene(std::string sceneName) : name(std::move(sceneName)) {}

  void OnUpdate() const;
  // A second call initialises the same map again.
  std::shared_ptr<SuperMap::XSuperMap> NewSuperMap(const std::string& mapName,
                                                   const Engine::Handle<Engine::Transform>& mapRoot);
  void SetFollowTransform(const Engine::Handle<Engine::Transform>& trans, Engine::Vector3 offset);
  void InitScene() const {}

  static void Describe(Engine::Class<XSuperScene>& c);

  std::string name;
  std::shared_ptr<SuperMap::XSuperMap> superMap;
  // Kept for the scripts.
  Engine::Handle<Engine::Camera> camera;
  Engine::Handle<Engine::VirtualCamera> virtualCamera;
  Engine::Handle<Engine::Transform> followTransform;
};

}  // namespace XFrameWork
