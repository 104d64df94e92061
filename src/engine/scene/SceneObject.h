#pragma once

#include <any>

#include "engine/scene/Transform.h"

namespace Engine {

// A bit for each of the 32 layers.
using LayerMask = int32_t;

// A named node of the scene, made of a transform and further components.
class SceneObject final : public Object {
 public:
  // The scene of the objects that survive scene loads.
  static constexpr int kKeptScene = -1;

  static Handle<SceneObject> New(std::string name = "Object", const Handle<Transform>& parent = nullptr);
  // An active object by name, or by "a/b/c" from an object named a; with a leading "/", a must be a root.
  static Handle<SceneObject> Find(std::string_view name);
  // In the order in which they became roots.
  static std::vector<Handle<SceneObject>> Roots();

  const std::string& Name() const override { return mName; }
  void SetName(std::string name) override { mName = std::move(name); }
  const std::string& Tag() const { return mTag; }
  void SetTag(std::string tag) { mTag = std::move(tag); }
  int Layer() const { return mLayer; }
  // From 0 to 31.
  void SetLayer(int layer);
  bool IsInLayers(LayerMask mask) const { return static_cast<uint32_t>(mask) >> mLayer & 1; }

  Handle<Transform> GetTransform() const { return IsDestroyed() ? nullptr : mTransform; }

  bool IsActiveSelf() const { return mActiveSelf; }
  bool IsActiveInHierarchy() const { return mActiveInHierarchy; }
  void SetActive(bool active);
  // Whether it belongs to a loaded template: outside the scene, never active, and there to be copied.
  bool IsTemplate() const { return mIsTemplate; }

  // The number of its root's scene. New roots belong to the active one.
  int Scene() const;
  // Both act on its root.
  void MoveToScene(int scene);
  void KeepAcrossScenes() { MoveToScene(kKeptScene); }
  static void SetActiveScene(int scene);

  // Runs `configure` on the new component, then its creation step, then its enable step. A kind of transform
  // replaces the present one, whose handles go on working.
  template <class T>
  Handle<T> AddComponent(const std::function<void(T&)>& configure = {}) {
    const auto asComponent = [&](Component& component) { configure(static_cast<T&>(component)); };
    return AddComponent(ClassOf<T>(), configure ? std::function(asComponent) : nullptr).template As<T>();
  }
  Handle<Component> AddComponent(const ClassInfo& type,
                                 const std::function<void(Component&)>& configure = {});
  template <class T>
  Handle<T> GetOrAddComponent() {
    const Handle<T> found = GetComponent<T>();
    return found ? found : AddComponent<T>();
  }

  // T is a class of components, a base class or an interface. "Below" includes the object itself and goes
  // depth first. Inactive objects are passed over unless asked for, except the one that the search starts
  // from.
  template <class T>
  Handle<T> GetComponent() const {
    return First<T>(Reach::Self, true);
  }
  template <class T>
  Handle<T> GetComponentInParent(bool includeInactive = false) const {
    return First<T>(Reach::Above, includeInactive);
  }
  template <class T>
  Handle<T> GetComponentInChildren(bool includeInactive = false) const {
    return First<T>(Reach::Below, includeInactive);
  }
  template <class T>
  std::vector<Handle<T>> GetComponents() const {
    return All<T>(Reach::Self, true);
  }
  template <class T>
  std::vector<Handle<T>> GetComponentsInParent(bool includeInactive = false) const {
    return All<T>(Reach::Above, includeInactive);
  }
  template <class T>
  std::vector<Handle<T>> GetComponentsInChildren(bool includeInactive = false) const {
    return All<T>(Reach::Below, includeInactive);
  }
  Handle<Component> GetComponent(const ClassInfo& type) const;
  // The list itself, transform first, for a walk that calls nothing that could change it.
  std::span<Component* const> ComponentsInPlace() const { return mComponents; }

  // Calls every message method of that name (see Members::Message) on its components, each behind a boundary.
  // An inactive object hears nothing.
  void SendMessage(std::string_view method, const std::any& argument = {});

  static void Describe(Class<SceneObject, Object>& c);

 private:
  friend class Component;
  friend class Frame;
  friend class Template;
  friend class Transform;

  enum class Reach { Self, Above, Below };
  // Returns true to end the search.
  using Visitor = bool (*)(Component& component, void* state);

  SceneObject(std::string name, const ClassInfo& transformType, bool isTemplate);
  ~SceneObject() override = default;

  static std::vector<Handle<SceneObject>> TemplateRoots();
  SceneObject* ParentObject() const { return mTransform->mParent ? mTransform->mParent->mOwner : nullptr; }
  void JoinRoots();
  void LeaveRoots();
  // Without any of its steps.
  Component& Attach(const ClassInfo& type);
  Component& ReplaceTransform(const ClassInfo& type);
  // Brings a new subtree into the scene.
  void Wake(Transform* parent);
  void FollowNewParent(const Handle<Transform>& oldParent);
  void RefreshActive();
  void SpreadActive(bool isParentActive, std::vector<Component*>& affected);
  void CollectSubtree(std::vector<Component*>& components) const;
  void Tell(void (Component::*news)());
  void RunDestruction() override;

  bool Search(Reach reach, bool includeInactive, Visitor visit, void* state) const;
  std::vector<Handle<Component>> All(const ClassInfo& type, Reach reach, bool includeInactive) const;

  template <class T>
  Handle<T> First(Reach reach, bool includeInactive) const {
    T* found = nullptr;
    const Visitor take = [](Component& component, void* state) {
      return (*static_cast<T**>(state) = dynamic_cast<T*>(&component)) != nullptr;
    };
    Search(reach, includeInactive, take, &found);
    return found;
  }
  template <class T>
  std::vector<Handle<T>> All(Reach reach, bool includeInactive) const {
    std::vector<Handle<T>> found;
    const Visitor add = [](Component& component, void* state) {
      if (T* match = dynamic_cast<T*>(&component))
        static_cast<std::vector<Handle<T>>*>(state)->push_back(match);
      return false;
    };
    Search(reach, includeInactive, add, &found);
    return found;
  }

  std::string mName;
  std::string mTag;
  Transform* mTransform;
  std::vector<Component*> mComponents;
  // Its key in the list of roots, or 0.
  uint64_t mRootOrder = 0;
  int mScene = 0;
  int mLayer = 0;
  bool mActiveSelf = true;
  bool mActiveInHierarchy = false;
  bool mIsTemplate;
};

template <class T>
Handle<T> Component::GetComponent() const {
  return mOwner ? mOwner->GetComponent<T>() : nullptr;
}
template <class T>
Handle<T> Component::GetComponentInParent(bool includeInactive) const {
  return mOwner ? mOwner->GetComponentInParent<T>(includeInactive) : nullptr;
}
template <class T>
Handle<T> Component::GetComponentInChildren(bool includeInactive) const {
  return mOwner ? mOwner->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <class T>
std::vector<Handle<T>> Component::GetComponentsInChildren(bool includeInactive) const {
  return mOwner ? mOwner->GetComponentsInChildren<T>(includeInactive) : std::vector<Handle<T>>();
}

}  // namespace Engine
