#pragma once

#include "engine/events/Raycaster.h"
#include "input/XTouchBoxData.h"

namespace XFrameWork {

// Tests the touch boxes, as axis-aligned boxes, against a camera's ray. The event system does not ask it;
// the touch manager does.
class LogicBoundsRaycaster : public Engine::Raycaster {
 public:
  static void Register(XTouchBoxData& agent) { m_Agents.Join(&agent, agent.mTicket); }
  static void Unregister(XTouchBoxData& agent) { m_Agents.Leave(agent.mTicket); }

  // A box in which the ray starts is hit at distance 0.
  void Raycast(const Engine::PointerEvent& eventData,
               std::vector<Engine::RaycastResult>& resultAppendList) override;
  Engine::Handle<Engine::Camera> GetEventCamera() const override { return EventCamera; }

  // Forgets the boxes registered so far.
  void OnCreate() override { m_Agents.Clear(); }
  void OnEnable() override {}
  void OnDisable() override {}

  static void Describe(Engine::Class<LogicBoundsRaycaster, Engine::Raycaster>& c);

  Engine::Handle<Engine::Camera> EventCamera;

 private:
  static Engine::EnabledList<XTouchBoxData> m_Agents;
};

}  // namespace XFrameWork
