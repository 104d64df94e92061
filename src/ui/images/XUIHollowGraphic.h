#pragma once

#include "engine/ui/Graphic.h"

namespace XFrameWork {

// A rectangle of one colour with a hole. Taps get through over `holderTarget`, wherever the hole is drawn.
class XUIHollowGraphic : public Engine::Graphic, public Engine::IRaycastFilter {
 public:
  // In its local space.
  void Setbounds(const Engine::Bounds& bounds);
  // Moves the hole onto `holderTarget` and what lies below that.
  void UpdateTargetBounds();

  bool IsRaycastLocationValid(Engine::Vector2 screenPoint,
                              const Engine::Handle<Engine::Camera>& camera) const override;

  static void Describe(Engine::Class<XUIHollowGraphic, Engine::Graphic>& c);

  Engine::Handle<Engine::RectTransform> holderTarget;
  // The hole of the last mesh, for inspection.
  Engine::Vector3 testBoundsMin;
  Engine::Vector3 testBoundMax;

 protected:
  void OnPopulateMesh(Engine::VertexCollector& mesh) override;

 private:
  Engine::Vector3 _targetBoundsMin;
  Engine::Vector3 _targetBoundsMax;
};

}  // namespace XFrameWork
