#pragma once

#include "engine/physics/BoxCollider.h"

namespace XFrameWork {

// Makes its object's box collider a target of XTouchManager::TouchHitObjects, and carries data for scripts.
class XTouchBoxData : public Engine::Component {
 public:
  void SetSize(Engine::Vector3 size) { boxCollider->SetSize(size); }
  void SetCenter(Engine::Vector3 center) { boxCollider->SetCenter(center); }

  void OnCreate() override { boxCollider = GetComponent<Engine::BoxCollider>(); }
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override { OnDisable(); }

  static void Describe(Engine::Class<XTouchBoxData, Engine::Component>& c);

  // Without one the box is never hit.
  Engine::Handle<Engine::BoxCollider> boxCollider;
  int operateTp = 0;
  int cid = 0;
  int index = 0;
  float fVal = 0;
  std::optional<std::string> oriData;

 private:
  friend class LogicBoundsRaycaster;

  Engine::EnabledList<XTouchBoxData>::Ticket mTicket = 0;
};

}  // namespace XFrameWork
