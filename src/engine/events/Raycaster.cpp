/*
 * Keeps the list of enabled raycasters and puts their combined results in order, front first.
 * Subclasses get their ray from RayThrough, which depends on the camera they name.
 */
#include "engine/events/Raycaster.h"

#include "engine/gfx/Camera.h"
#include "engine/script/Class.h"

namespace Engine {
namespace {

std::vector<Handle<Raycaster>> gEnabled;

// Smaller keys lie in front, so the values where higher wins are negated: layer 2 becomes -2 and
// comes before layer 1 at -1. A result without a raycaster goes last.
auto SortKey(const RaycastResult& result) {
  const float priority = result.raycaster ? result.raycaster->Priority() : -kInfinity;
  // NaN would leave the results without an order.
  const auto ordered = [](float value) { return std::isnan(value) ? kInfinity : value; };
  // Widened before negating, because the lowest int has no positive counterpart.
  return std::tuple(ordered(-priority), -int64_t{result.sortingLayer}, -int64_t{result.sortingOrder},
                    -int64_t{result.depth}, ordered(result.distance), result.index);
}

}  // namespace

// A copy, so callers can loop over it while raycasters come and go.
std::vector<Handle<Raycaster>> Raycaster::All() { return gEnabled; }

void Raycaster::Sort(std::vector<RaycastResult>& results) { std::ranges::stable_sort(results, {}, SortKey); }

float Raycaster::Priority() const {
  const Handle<Camera> camera = GetEventCamera();
  return camera ? camera->depth : kInfinity;
}

std::optional<Ray> Raycaster::RayThrough(Vector2 screenPoint) const {
  const Handle<Camera> camera = GetEventCamera();
  if (!camera || !camera->IsEnabled() || camera->targetDisplay != 0) return std::nullopt;
  if (!camera->PixelRect().Contains(screenPoint)) return std::nullopt;
  return camera->ScreenPointToRay(screenPoint);
}

void Raycaster::OnEnable() { gEnabled.push_back(this); }
void Raycaster::OnDisable() { std::erase(gEnabled, this); }

void Raycaster::Describe(Class<Raycaster, Component>& c) {
  c.Publish("Engine.Raycaster");
  c.Property<&Raycaster::GetEventCamera>("eventCamera");
}
ENGINE_CLASS(Raycaster);

}  // namespace Engine
