/*
 * Times two parts of touch input: recognising a gesture of two fingers, with script handlers
 * attached, and finding which of many boxes lie under a tap. The gesture case writes touches into
 * the shared input state and calls the recogniser by hand, without a frame. The box cases share
 * one scene, and the reference tests each box against the ray in a plain loop.
 */
#include "Support.h"
#include "engine/events/EventSystem.h"
#include "engine/gfx/Camera.h"
#include "engine/host/InputState.h"
#include "engine/host/Screen.h"
#include "input/XTouchManager.h"

namespace {

using namespace Engine;
using namespace XFrameWork;

// The recogniser's step for two fingers that pinch, twist and swipe at once.
void TwoFingerFrame(benchmark::State& state) {
  Bench::Session session;
  const auto recogniser = SceneObject::New()->AddComponent<XSimpleTouch>();
  // Reading the position makes each handler use the gesture it gets and not merely receive it.
  session.Lua().DoString(R"(
    local T, sum = XFrameWork.XSimpleTouch, 0
    for name, number in pairs(T.EventName) do
      if number > 0 then T.instance[name] = function(gesture) sum = sum + gesture.position.x end end
    end)");
  gInput.touches = {{.fingerId = 0, .position = {100, 100}}, {.fingerId = 1, .position = {300, 100}}};
  // The fingers are seen once where they start, before any of them moves.
  recogniser->OnUpdate();
  auto step = [&, sign = 1.f]() mutable {
    // The sign flips at each step, so the fingers go out and back and never drift away. Finger 0
    // goes from x 100 to 70 and back; finger 1 from (300, 100) to (250, 60) and back. The unequal
    // moves change both the distance and the angle between them.
    sign = -sign;
    for (Touch& touch : gInput.touches) {
      touch.phase = TouchPhase::Moved;
      touch.deltaPosition = Vector2(30 + 20 * touch.fingerId, 40 * touch.fingerId) * sign;
      touch.position += touch.deltaPosition;
    }
    recogniser->OnUpdate();
  };
  for (int frame = 0; frame < 10; ++frame) step();
  const Bench::AllocationCounter counter(state);
  for (auto _ : state) step();
}
BENCHMARK(TwoFingerFrame);

// A town of 2,000 buildings, seen from above at a slant.
struct Town {
  Town() {
    camera->GetTransform()->SetPosition({50, 60, -20});
    camera->GetTransform()->LookAt({50, 0, 40});
    const auto events = SceneObject::New()->AddComponent<EventSystem>();
    events->GetSceneObject()->AddComponent<LogicBoundsRaycaster>()->EventCamera = camera;
    SceneObject::New()->AddComponent<XTouchManager>();
    for (int i = 0; i < 2000; ++i) {
      const auto object = SceneObject::New();
      object->GetTransform()->SetPosition({i % 50 * 2, 0, i / 50 * 2});
      boxes.push_back(object->AddComponent<BoxCollider>()->WorldBounds());
      object->AddComponent<XTouchBoxData>();
    }
  }

  // Members are built in this order, so the session exists before the camera that needs it, and it
  // goes last.
  Bench::Session session;
  Handle<Camera> camera = SceneObject::New()->AddComponent<Camera>();
  Vector2 tap = Vector2(Screen::Size()) * 0.45f;
  std::vector<Bounds> boxes;
};

void TouchBoxesOurs(benchmark::State& state) {
  const Town town;
  for (auto _ : state) benchmark::DoNotOptimize(XTouchManager::TouchHitObjects(town.tap, true, 0));
}
BENCHMARK(TouchBoxesOurs)->Name("TouchBoxes/Ours");

void TouchBoxesReference(benchmark::State& state) {
  const Town town;
  for (auto _ : state) {
    const Ray ray = town.camera->ScreenPointToRay(town.tap);
    // One division per axis serves all boxes. A ray is inside a box between its last entry and its
    // first exit over the three axes: entries 3, 5, 4 and exits 9, 8, 12 give 5 and 8, a hit.
    const Vector3 inverse = 1.f / ray.direction;
    std::vector<std::pair<float, const Bounds*>> hits;
    for (const Bounds& box : town.boxes) {
      const Vector3 a = (box.Min() - ray.origin) * inverse, b = (box.Max() - ray.origin) * inverse;
      const Vector3 near = glm::min(a, b), far = glm::max(a, b);
      // The 0 stands for the ray's start, so a box wholly behind it, with a negative exit, is no
      // hit.
      const float entry = std::max({near.x, near.y, near.z, 0.f});
      if (entry <= std::min({far.x, far.y, far.z})) hits.emplace_back(entry, &box);
    }
    // Pairs compare by entry first, so the nearest box leads.
    std::ranges::sort(hits);
    benchmark::DoNotOptimize(hits);
  }
}
BENCHMARK(TouchBoxesReference)->Name("TouchBoxes/Reference");

}  // namespace
