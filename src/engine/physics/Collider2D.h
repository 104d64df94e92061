#pragma once

#include "engine/math/Geometry.h"
#include "engine/physics/EnabledList.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

// An outline in the world's x-y plane. It follows its transform, and queries find it while it is enabled.
class Collider2D : public Component {
 public:
  // In the order in which they were enabled. Nothing may be enabled or disabled during a walk.
  static std::span<Collider2D* const> AllEnabled();

  // Flat, at the object's z.
  Bounds WorldBounds() const;
  // False while it is disabled.
  bool OverlapPoint(Vector2 world) const;
  // The corners in order; the last is joined to the first.
  std::vector<Vector2> WorldOutline() const;
  bool IsInLayers(LayerMask layers) const { return Owner()->IsInLayers(layers); }

  void OnEnable() override;
  void OnDisable() override;

  static void Describe(Class<Collider2D, Component>& c);

  // Queries find triggers too; it is for their callers to tell them from solid things.
  bool isTrigger = false;
  Vector2 offset;

 protected:
  virtual std::vector<Vector2> LocalOutline() const = 0;

 private:
  EnabledList<Collider2D>::Ticket mTicket = 0;
};

class BoxCollider2D final : public Collider2D {
 public:
  static void Describe(Class<BoxCollider2D, Collider2D>& c);

  Vector2 size{1};

 private:
  std::vector<Vector2> LocalOutline() const override;
};

// It may be concave. Where the outline crosses itself, the even-odd rule says what is inside.
class PolygonCollider2D final : public Collider2D {
 public:
  static void Describe(Class<PolygonCollider2D, Collider2D>& c);

  std::vector<Vector2> points;

 private:
  std::vector<Vector2> LocalOutline() const override { return points; }
};

}  // namespace Engine
