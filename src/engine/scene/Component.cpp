/*
 * Drives a component from creation through enabling to teardown. Create, SetEnabled and TearDown
 * change flags, and Refresh compares what they now call for with mLive, then joins or leaves the
 * Stepper and runs OnEnable or OnDisable. Destruction tears down first, while the owner is still
 * set, then detaches and retires.
 */
#include "engine/scene/Component.h"

#include "engine/base/Log.h"
#include "engine/base/ScopeExit.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Stepper.h"
#include "engine/script/Class.h"

namespace Engine {

const std::string& Component::Name() const {
  static const std::string kNone;
  return mOwner ? mOwner->Name() : kNone;
}

void Component::SetName(std::string name) { GetSceneObject()->SetName(std::move(name)); }
Handle<SceneObject> Component::GetSceneObject() const { return mOwner; }
Handle<Transform> Component::GetTransform() const { return mOwner ? mOwner->GetTransform() : nullptr; }

bool Component::IsOnActiveObject() const {
  return mOwner && mOwner->IsActiveInHierarchy() && !IsBeingDestroyed();
}

void Component::SetEnabled(bool enabled) {
  mEnabled = enabled;
  Refresh();
}

Task Component::StartTask(Task task) {
  if (!IsOnActiveObject()) {
    Log::Error(Concat("A task cannot start on ", ToString(), ", because it is inactive or destroyed"));
    if (!task.IsRunning()) task.Stop();
    return task;
  }
  if (!task.Schedule()) return task;
  // Pruned when the list would grow, which keeps a start cheap among many tasks.
  if (mTasks.size() == mTasks.capacity()) std::erase_if(mTasks, std::mem_fn(&Task::IsDone));
  // Listed before its first step runs, so a StopAllTasks from inside that step reaches it too.
  mTasks.push_back(task);
  task.RunFirstStep();
  return task;
}

void Component::StopAllTasks() {
  // The list is emptied first, so a task that is started while these stop does not disturb the
  // loop.
  for (const Task& task : std::exchange(mTasks, {})) task.Stop();
}

void Component::Create() {
  if (mCreated || IsBeingDestroyed()) return;
  mCreated = true;
  const ScopedValue creating(mCreating, true);
  Guarded([this] { OnCreate(); });
}

void Component::Refresh() {
  // mCreating holds back OnEnable while OnCreate runs, even if that calls SetEnabled.
  const bool wanted = IsOnActiveObject() && mEnabled && mCreated && !mCreating;
  if (wanted != mLive) {
    // Set before the callback, so a nested Refresh sees the new state and does not repeat it.
    mLive = wanted;
    wanted ? Stepper::Join(*this) : Stepper::Leave(*this);
    Guarded([this, wanted] { wanted ? OnEnable() : OnDisable(); });
  }
  if (!IsOnActiveObject()) StopAllTasks();
}

void Component::TearDown() {
  if (std::exchange(mTornDown, true)) return;
  // Makes IsOnActiveObject false, so the Refresh below runs OnDisable if the component was live,
  // and stops its tasks.
  MarkBeingDestroyed();
  Refresh();
  if (mCreated) Guarded([this] { OnDestroy(); });
}

void Component::Detach() {
  mOwner = nullptr;
  Retire();
}

void Component::RunDestruction() {
  TearDown();
  if (mOwner) std::erase(mOwner->mComponents, this);
  Detach();
}

void Component::Describe(Class<Component, Object>& c) {
  c.Publish("Engine.Component");
  c.Field<&Component::mEnabled>("enabled", Stored);
  c.Property<&Component::IsEnabled, &Component::SetEnabled>("enabled");
  c.Property<&Component::IsActiveAndEnabled>("isActiveAndEnabled");
  c.Property<&Component::GetSceneObject>("sceneObject");
  c.Property<&Component::GetTransform>("transform");
  c.Method<[](Component& self, const ClassInfo& type) { return self.GetSceneObject()->GetComponent(type); }>(
      "GetComponent");
  c.Method<&Component::StartTask>("StartTask");
  c.Method<&Component::StopAllTasks>("StopAllTasks");
}
ENGINE_CLASS(Component);

}  // namespace Engine
