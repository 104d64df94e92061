/*
 * Calls the frame steps of live components from lists kept by step and by order. Join puts a
 * component that has yet to start among the newcomers and any other straight into the lists; Run
 * starts the newcomers first and then walks the lists for its step. Each component stores its
 * place in each list, so Leave needs no search.
 */
#include "engine/scene/Stepper.h"

#include "engine/base/Log.h"
#include "engine/scene/Frame.h"

namespace Engine {
namespace {

constexpr Step kFrameSteps[] = {Step::FixedUpdate, Step::Update, Step::LateUpdate};
// Must follow the values of Step, which serve as the index.
constexpr void (Component::*kStepMethods[])() = {&Component::OnFixedUpdate, &Component::OnUpdate,
                                                 &Component::OnLateUpdate};

// A component that leaves becomes a null, which the next run closes up.
struct StepList {
  std::vector<Component*> components;
  bool hasGaps = false;
};

// The first index is the step, the second the order.
StepList gLists[3][3];
std::vector<Handle<Component>> gNewcomers;

StepList& ListOf(Step step, StepOrder order) {
  return gLists[static_cast<int>(step)][static_cast<int>(order)];
}
bool HasStep(const Component& component, Step step) {
  return component.GetClass().steps >> static_cast<int>(step) & 1;
}

const FrameHook kForgetNewcomers(Phase::Release, [] { gNewcomers.clear(); });

}  // namespace

void Stepper::Join(Component& component) {
  if (!component.mStarted && HasStep(component, Step::Start)) {
    gNewcomers.emplace_back(&component);
  } else {
    Enlist(component);
  }
}

void Stepper::Enlist(Component& component) {
  for (Step step : kFrameSteps) {
    int32_t& place = component.mPlaces[static_cast<int>(step)];
    // A place of -1 means not listed, so enlisting twice adds nothing.
    if (place >= 0 || !HasStep(component, step)) continue;
    std::vector<Component*>& list = ListOf(step, component.Order()).components;
    place = static_cast<int32_t>(list.size());
    list.push_back(&component);
  }
}

void Stepper::Leave(Component& component) {
  for (Step step : kFrameSteps) {
    const int32_t place = std::exchange(component.mPlaces[static_cast<int>(step)], -1);
    if (place < 0) continue;
    StepList& list = ListOf(step, component.Order());
    // Erasing here would shift the others away from their stored places and upset a walk in
    // progress.
    list.components[place] = nullptr;
    list.hasGaps = true;
  }
}

void Stepper::StartNewcomers() {
  // By index, since a first-frame step may add components.
  for (size_t i = 0; i < gNewcomers.size(); ++i) {
    Component* const component = gNewcomers[i].Get();
    // One that is not live is dropped unstarted, and a later Join queues it again. The flag is set
    // before OnStart, so a component queued twice starts once.
    if (!component || !component->mLive || std::exchange(component->mStarted, true)) continue;
    Enlist(*component);
    Guarded([component] { component->OnStart(); });
  }
  gNewcomers.clear();
}

void Stepper::RunList(Step step, StepOrder order) {
  StepList& list = ListOf(step, order);
  if (std::exchange(list.hasGaps, false)) {
    // With places 0, 1 and 2 and a gap at 1, the last component moves to 1, so its stored place
    // must be renewed.
    std::erase(list.components, nullptr);
    int32_t place = 0;
    for (Component* component : list.components) component->mPlaces[static_cast<int>(step)] = place++;
  }
  const auto method = kStepMethods[static_cast<int>(step)];
  // The count is fixed at the start: components that join during the walk wait for the next run.
  for (size_t i = 0, count = list.components.size(); i < count; ++i) {
    if (Component* const component = list.components[i]) Guarded([&] { (component->*method)(); });
  }
}

void Stepper::Run(Step step) {
  StartNewcomers();
  for (StepOrder order : {StepOrder::First, StepOrder::Normal, StepOrder::Last}) RunList(step, order);
}

}  // namespace Engine
