#include "engine/scene/Frame.h"

#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/base/ScopeExit.h"
#include "engine/scene/Asset.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Stepper.h"
#include "engine/scene/Time.h"

namespace Engine {
namespace {

// A teardown that keeps making objects must not keep the program from ending.
constexpr int kShutdownPasses = 16;

bool gRunning = false;

std::vector<void (*)()>& HooksOf(Phase phase) {
  static std::array<std::vector<void (*)()>, static_cast<size_t>(Phase::Release) + 1> hooks;
  return hooks[static_cast<size_t>(phase)];
}

void RunPhases(Phase first, Phase last) {
  for (int phase = static_cast<int>(first); phase <= static_cast<int>(last); ++phase) {
    for (void (*step)() : HooksOf(static_cast<Phase>(phase))) Guarded(step);
  }
}

void RequireIdle() {
  if (gRunning) throw InvalidOperationError("a frame is already running");
}

// The components go one by one, each followed by the destroys that it asks for, so that the first can still
// decide the order in which its neighbours are torn down.
void TearDown(const Handle<SceneObject>& root) {
  for (const Handle<Component>& component : root->GetComponents<Component>()) {
    if (!component.As<Transform>()) Destroy(component);
    FlushDestroyed();
  }
  Destroy(root);
  FlushDestroyed();
}

}  // namespace

FrameHook::FrameHook(Phase phase, void (*step)()) { HooksOf(phase).push_back(step); }

void Frame::Run() {
  RequireIdle();
  const ScopedValue running(gRunning, true);
  Time::BeginFrame();
  RunPhases(Phase::Input, Phase::PointerEvents);
  Time::RunFixedSteps([] { Stepper::Run(Step::FixedUpdate); });
  Stepper::Run(Step::Update);
  Task::ResumeDue(false);
  RunPhases(Phase::Tweens, Phase::Timelines);
  Stepper::Run(Step::LateUpdate);
  RunPhases(Phase::AfterLateUpdate, Phase::Overlays);
  Task::ResumeDue(true);
  RunPhases(Phase::Present, Phase::Present);
  FlushDestroyed();
}

void Frame::RunInputOnly() { RunPhases(Phase::Input, Phase::Input); }

void Frame::Shutdown() {
  RequireIdle();
  const ScopedValue running(gRunning, true);
  FlushDestroyed();
  for (int pass = 0; pass < kShutdownPasses; ++pass) {
    for (const Handle<SceneObject>& root : SceneObject::Roots()) {
      if (root) TearDown(root);
    }
  }
  RunPhases(Phase::Stop, Phase::Stop);
  for (const Handle<SceneObject>& root : SceneObject::TemplateRoots()) Destroy(root);
  for (const Handle<Asset>& asset : Asset::All()) Destroy(asset);
  FlushDestroyed();
  RunPhases(Phase::Release, Phase::Release);
  Time::Reset();
}

}  // namespace Engine
