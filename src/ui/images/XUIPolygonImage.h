#pragma once

#include "engine/physics/Collider2D.h"
#include "engine/ui/UIImage.h"

namespace XFrameWork {

// Draws nothing, and takes the taps inside the polygon collider on its object; without one it takes none.
class XUIPolygonImage : public Engine::UIImage {
 public:
  const Engine::Handle<Engine::PolygonCollider2D>& polygon() const;

  bool IsRaycastLocationValid(Engine::Vector2 screenPoint,
                              const Engine::Handle<Engine::Camera>& camera) const override;

 protected:
  void OnPopulateMesh(Engine::VertexCollector&) override {}

 private:
  mutable Engine::Handle<Engine::PolygonCollider2D> _polygon;
};

}  // namespace XFrameWork
