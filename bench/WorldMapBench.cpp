/*
 * Measures the world map while its view circles over a generated map, while it stands still, and
 * the culling of spheres on its own. Roaming owns the map, its scripted loader and the controller;
 * each Pan answers what the frame before asked for, moves the view and runs a frame. The pan
 * benchmarks report the time that Pan returns instead of the loop's own, so the making of the test
 * files stays out of the result.
 */
#include <ctime>
#include <random>

#include <malloc.h>

#include "Support.h"
#include "engine/gfx/CullingGroup.h"
#include "engine/host/Platform.h"
#include "engine/scene/Frame.h"
#include "render/gpuinst/XGPUInstManager.h"
#include "support/GeneratedMap.h"
#include "worldmap/XSuperMapHelper.h"
#include "worldmap/scenes/XSuperMapController.h"

namespace {

using namespace Engine;
using namespace XFrameWork;
using SuperMap::XSuperMapHelper;
using Testing::GeneratedMap;

constexpr int kChunksAcross = 30;
constexpr int kWarmUpFrames = 2000;

// The CPU time of the calling thread, so waiting and the work of other threads don't count.
double ThreadSeconds() {
  timespec now;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return now.tv_sec + now.tv_nsec / 1e9;
}

// Bytes that malloc has handed out and not got back, so freed memory which it keeps for reuse
// isn't included.
double HeapKiB() { return mallinfo2().uordblks / 1024.0; }

// A map with about 5,000 entities in view. Its loader answers in the next frame, and nothing is drawn.
class Roaming {
 public:
  explicit Roaming(int chunksAcross)
      : mWorld(chunksAcross, 400), mMiddle(chunksAcross * GeneratedMap::kChunkSide / 2) {
    // The loader and the controller below come after this, so they start with the scratch folder
    // as the root.
    Folders::SetRoot(mScratch.Path());
    mWorld.summary.DesignOrth = 70;
    mWorld.Serve(mLoader.emplace(mScratch));
    mController = SceneObject::New()->AddComponent<XSuperMapController>();
    mController->mapName = "M";
    mController->SetRun(true);
    mController->SetInitPos(Position());
    // 2000 frames of half a unit are 1000 units, about two fifths of the circle, so measuring
    // starts with a filled map.
    for (int frame = 0; frame < kWarmUpFrames; ++frame) Pan();
  }
  ~Roaming() {
    // Shuts the engine down while the loader and the world still exist. Left to the order of the
    // members, both would go before the session.
    mSession.reset();
    Folders::SetRoot("");
  }

  // One frame, half a unit further along a wide circle. Gives its seconds, without those of making up the
  // files.
  double Pan() {
    // Takes the whole queue, so what this frame asks for waits until the next call. The answers
    // are made up here, before the clock starts.
    const auto requests = std::exchange(mLoader->pending, {});
    std::vector<Handle<Object>> answers;
    for (const auto& request : requests) answers.push_back(mLoader->Find(request));
    // A step of 0.00125 radians, so a lap takes about 5027 frames, and 5000 iterations stay just
    // short of one.
    mAngle += 0.5f / kRadius;

    const double start = ThreadSeconds();
    for (size_t i = 0; i < requests.size(); ++i) requests[i].answer(answers[i]);
    // Lets go of these handles before the frame runs, so they don't keep assets alive through it.
    answers.clear();
    mController->ShowViewAtPos(Position());
    Frame::Run();
    return ThreadSeconds() - start;
  }

  // Runs four frames without moving the view, answering the loader before each, so that loading
  // under way can finish.
  void Rest() {
    for (int frame = 0; frame < 4; ++frame) {
      mLoader->AnswerMatching();
      Frame::Run();
    }
  }

 private:
  static constexpr float kRadius = 400;

  Vector3 Position() const {
    return XSuperMapHelper::CorrectScenePos(
        {mMiddle + kRadius * std::cos(mAngle), 0, mMiddle + kRadius * std::sin(mAngle)});
  }

  Testing::ScratchFolder mScratch;
  std::optional<Bench::Session> mSession{std::in_place};
  GeneratedMap mWorld;
  std::optional<Testing::ScriptedLoader> mLoader;
  Handle<XSuperMapController> mController;
  float mMiddle;
  float mAngle = 0;
};

void MapPan(benchmark::State& state, int chunksAcross) {
  Roaming roaming(chunksAcross);
  std::vector<double> seconds;
  for (auto _ : state) state.SetIterationTime(seconds.emplace_back(roaming.Pan()));
  // Sorted to read the percentiles by index: of 5000 frames, the median is number 2500 and p99
  // number 4950, counted from 0. There must be at least one.
  std::ranges::sort(seconds);
  state.counters["median_ms"] = seconds[seconds.size() / 2] * 1000;
  state.counters["p99_ms"] = seconds[seconds.size() * 99 / 100] * 1000;
  state.counters["decorations"] =
      XGPUInstManager::Instance()->GetGPUInst(GeneratedMap::kRenderId)->EntityCount();
}
// Four times as many chunks across, so sixteen times the area, under the same circle and view.
BENCHMARK_CAPTURE(MapPan, Ours, 4 * kChunksAcross)
    ->UseManualTime()
    ->Iterations(5000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MapPan, Reference, kChunksAcross)
    ->UseManualTime()
    ->Iterations(5000)
    ->Unit(benchmark::kMillisecond);

void MapRoamingMemory(benchmark::State& state) {
  Roaming roaming(kChunksAcross);
  // Chunks come and go, so each end is the peak of a stretch.
  double firstPeak = 0, lastPeak = 0;
  int64_t frame = 0;
  for (auto _ : state) {
    state.SetIterationTime(roaming.Pan());
    // Looks at the heap in every 50th frame. Of 20,000 frames, those before 5000 feed the first
    // peak and those from 15,000 on the last, 100 samples each. Memory that grows with the
    // distance travelled shows as a gap between the two.
    if (frame++ % 50 != 0) continue;
    if (frame < state.max_iterations / 4) firstPeak = std::max(firstPeak, HeapKiB());
    if (frame > state.max_iterations * 3 / 4) lastPeak = std::max(lastPeak, HeapKiB());
  }
  state.counters["first_peak_KiB"] = firstPeak;
  state.counters["last_peak_KiB"] = lastPeak;
}
BENCHMARK(MapRoamingMemory)->UseManualTime()->Iterations(20000)->Unit(benchmark::kMillisecond);

void MapStill(benchmark::State& state) {
  Roaming roaming(kChunksAcross);
  roaming.Rest();
  const Bench::AllocationCounter allocations(state);
  for (auto _ : state) Frame::Run();
}
BENCHMARK(MapStill)->Iterations(10000);

// 5,000 fixed spheres under a camera that moves to and fro.
class Field {
 public:
  Field() {
    camera->orthographic = true;
    camera->orthographicSize = 60;
    // A fixed seed, so both culling benchmarks see the same spheres.
    std::mt19937 random(1);
    for (BoundingSphere& sphere : spheres) sphere = {{random() % 400 - 200.f, random() % 400 - 200.f, 10}, 2};
  }

  // Swings 50 units to either side, with a full period of about 628 frames.
  void MoveCamera() { camera->GetTransform()->SetPosition({std::sin(++mFrame / 100.f) * 50, 0, 0}); }

  // Comes first, since the camera's initializer already creates an object in the engine.
  Bench::Session session;
  Handle<Camera> camera = SceneObject::New()->AddComponent<Camera>();
  std::vector<BoundingSphere> spheres{5000};

 private:
  int mFrame = 0;
};

void CullingOurs(benchmark::State& state) {
  Field field;
  int changes = 0;
  // Declared after the field and the counter, so it goes before the camera and the number it
  // refers to.
  CullingGroup group;
  group.targetCamera = field.camera;
  group.onStateChanged = [&](size_t, bool) { ++changes; };
  group.SetSpheres(field.spheres);
  for (auto _ : state) {
    field.MoveCamera();
    group.Cull();
  }
  benchmark::DoNotOptimize(changes);
}
BENCHMARK(CullingOurs)->Name("Culling/Ours");

void CullingReference(benchmark::State& state) {
  Field field;
  for (auto _ : state) {
    field.MoveCamera();
    // The plain way to compare with: the frustum is made once a frame and tested against each of
    // the 5000 spheres.
    const Frustum frustum = field.camera->GetFrustum();
    int visible = 0;
    for (const BoundingSphere& sphere : field.spheres)
      visible += frustum.Intersects(sphere.center, sphere.radius);
    benchmark::DoNotOptimize(visible);
  }
}
BENCHMARK(CullingReference)->Name("Culling/Reference");

}  // namespace
