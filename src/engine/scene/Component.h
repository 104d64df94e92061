#pragma once

#include "engine/base/Error.h"
#include "engine/reflect/Object.h"
#include "engine/scene/Task.h"

namespace Engine {

class SceneObject;
class Transform;

enum class Step { FixedUpdate, Update, LateUpdate, Start };
// Within one step, components run by this, then in the order in which they were enabled.
enum class StepOrder { First, Normal, Last };

// A part of a scene object. A subclass overrides the steps it needs, and pays nothing for the others. Each
// step runs behind a boundary that logs a failure. The constructor only sets defaults: it has no object yet,
// and the components of a template never get past it. Include engine/scene/SceneObject.h to use one.
class Component : public Object {
 public:
  // Its object's name.
  const std::string& Name() const override;
  void SetName(std::string name) override;

  // Both are empty once the component is destroyed.
  Handle<SceneObject> GetSceneObject() const;
  Handle<Transform> GetTransform() const;
  // Searches of its object.
  template <class T>
  Handle<T> GetComponent() const;
  template <class T>
  Handle<T> GetComponentInParent(bool includeInactive = false) const;
  template <class T>
  Handle<T> GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<Handle<T>> GetComponentsInChildren(bool includeInactive = false) const;

  bool IsEnabled() const { return mEnabled; }
  void SetEnabled(bool enabled);
  // True from the start of OnEnable to the start of OnDisable.
  bool IsActiveAndEnabled() const { return mLive; }
  // Whether a task can start on it.
  bool IsOnActiveObject() const;
  // Whether OnCreate has begun.
  bool IsCreated() const { return mCreated; }

  // Runs the task's first step, and gives the task back. It ends when the object is deactivated or the
  // component destroyed; disabling the component does not end it. On an inactive object it is stopped, with
  // an error line.
  Task StartTask(Task task);
  void StopAllTasks();

  // Inside the add or the copy, after the stored fields are filled; also on an inactive object.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  // Once, before its first update.
  virtual void OnStart() {}
  virtual void OnFixedUpdate() {}
  virtual void OnUpdate() {}
  virtual void OnLateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  // Its object, or one above it, has a new parent.
  virtual void OnParentChanged() {}
  // Its object has gained, lost or reordered children.
  virtual void OnChildrenChanged() {}
  virtual StepOrder Order() const { return StepOrder::Normal; }

  // A bit for each Step that T overrides, under any access.
  template <class T>
  static constexpr unsigned StepsOf() {
    using Inherited = void (Component::*)();
    return !(requires { requires std::is_same_v<decltype(&T::OnFixedUpdate), Inherited>; }) << 0 |
           !(requires { requires std::is_same_v<decltype(&T::OnUpdate), Inherited>; }) << 1 |
           !(requires { requires std::is_same_v<decltype(&T::OnLateUpdate), Inherited>; }) << 2 |
           !(requires { requires std::is_same_v<decltype(&T::OnStart), Inherited>; }) << 3;
  }

  static void Describe(Class<Component, Object>& c);

 protected:
  Component() = default;

  // Its object without a handle, for paths where that matters. Null once the component is destroyed.
  SceneObject* Owner() const { return mOwner; }

 private:
  friend class SceneObject;
  friend class Stepper;
  friend class Transform;

  void RunDestruction() final;
  void Create();
  // Runs OnEnable or OnDisable if what is wanted has changed.
  void Refresh();
  void TearDown();
  void Detach();

  SceneObject* mOwner = nullptr;
  std::vector<Task> mTasks;
  // Its places in the lists of the three frame steps.
  std::array<int32_t, 3> mPlaces{-1, -1, -1};
  bool mEnabled = true;
  bool mCreated = false;
  bool mCreating = false;
  bool mLive = false;
  bool mStarted = false;
  bool mTornDown = false;
};

}  // namespace Engine
