/*
 * Keeps the scene as a tree of objects, each with a component list headed by its transform.
 * Objects without a parent stand in one of two ordered lists, one for the scene and one for
 * templates. Wake brings a new subtree in, FollowNewParent reacts to a changed link and
 * RunDestruction takes a subtree out. All three settle the flags of the whole subtree before a
 * component's step runs, because a step may change the tree again. They pass activity down with
 * SpreadActive and spread news with Tell.
 */
#include "engine/scene/SceneObject.h"

#include <map>

#include "engine/base/Log.h"
#include "engine/scene/Frame.h"
#include "engine/script/Class.h"
#include "engine/script/ClassChange.h"

namespace Engine {
namespace {

using RootList = std::map<uint64_t, SceneObject*>;

// The flag is the index: scene roots at 0, template roots at 1. The lists are never freed, so they
// can still be used while other statics are being destroyed.
RootList& RootsOf(bool templates) {
  static auto& lists = *new std::array<RootList, 2>;
  return lists[templates];
}

// A copy in key order, so that a caller may destroy or move roots while it walks the result.
std::vector<Handle<SceneObject>> HandlesOf(const RootList& roots) {
  std::vector<Handle<SceneObject>> handles;
  for (const auto& [order, root] : roots) handles.emplace_back(root);
  return handles;
}

// Counts up before each use, so no root gets the key 0, which stands for not being in a list.
uint64_t gLastRootOrder = 0;
int gActiveScene = 0;

const FrameHook kResetScene(Phase::Release, [] { gActiveScene = 0; });

// Both checks come before the object is made, so a refused class leaves nothing behind. The result
// has no owner yet; the caller must set it.
Component& Make(const ClassInfo& type) {
  if (!type.isDescribed) throw InvalidOperationError(type.name + " needs an ENGINE_CLASS line");
  if (!type.IsA(ClassOf<Component>()) || !type.createObject)
    throw TypeError(type.name + " is not a component that can be added");
  return static_cast<Component&>(*type.createObject());
}

// Looks for an object called `name` that has an active object at the path `below`. An inactive
// start rules out its whole subtree, as nothing under it can be active. A name that matches
// without the path does not end the search: the children are tried next.
Handle<SceneObject> FindFrom(const Transform& start, std::string_view name, std::string_view below,
                             bool descends) {
  if (!start.GetSceneObject()->IsActiveInHierarchy()) return nullptr;
  if (start.Name() == name) {
    const Handle<Transform> found = start.Find(below);
    if (found && found->GetSceneObject()->IsActiveInHierarchy()) return found->GetSceneObject();
  }
  if (!descends) return nullptr;
  for (const Transform* child : start.ChildrenInPlace()) {
    if (Handle<SceneObject> found = FindFrom(*child, name, below, true)) return found;
  }
  return nullptr;
}

}  // namespace

SceneObject::SceneObject(std::string name, const ClassInfo& transformType, bool isTemplate)
    : mName(std::move(name)), mIsTemplate(isTemplate) {
  // The transform is attached first and so sits at index 0, where ReplaceTransform expects it.
  mComponents.reserve(4);
  mTransform = &static_cast<Transform&>(Attach(transformType));
}

Handle<SceneObject> SceneObject::New(std::string name, const Handle<Transform>& parent) {
  const Handle object(new SceneObject(std::move(name), ClassOf<Transform>(), false));
  object->Wake(parent.Get());
  return object;
}

Handle<SceneObject> SceneObject::Find(std::string_view name) {
  // "/a/b/c" loses its slash and limits the search to roots; the first part is then "a" and
  // `below` is "b/c". For a plain "a" no slash is found, both positions are clamped to the length
  // 1, and `below` is empty.
  const bool rootsOnly = name.starts_with('/');
  name.remove_prefix(rootsOnly);
  const size_t slash = std::min(name.find('/'), name.size());
  const std::string_view below = name.substr(std::min(slash + 1, name.size()));
  for (const auto& [order, root] : RootsOf(false)) {
    if (Handle<SceneObject> found = FindFrom(*root->mTransform, name.substr(0, slash), below, !rootsOnly))
      return found;
  }
  return nullptr;
}

std::vector<Handle<SceneObject>> SceneObject::Roots() { return HandlesOf(RootsOf(false)); }
std::vector<Handle<SceneObject>> SceneObject::TemplateRoots() { return HandlesOf(RootsOf(true)); }

// The new key is greater than all the others, so the end of the map is the right hint and the map
// stays in the order of joining.
void SceneObject::JoinRoots() {
  RootList& roots = RootsOf(mIsTemplate);
  mRootOrder = ++gLastRootOrder;
  roots.emplace_hint(roots.end(), mRootOrder, this);
}

void SceneObject::LeaveRoots() {
  // The key is zeroed as it is used, so leaving twice, or leaving as a child, does nothing.
  if (mRootOrder) RootsOf(mIsTemplate).erase(std::exchange(mRootOrder, 0));
}

void SceneObject::SetLayer(int layer) {
  if (layer < 0 || layer > 31)
    throw ArgumentError("layer", Concat("a layer must be from 0 to 31, got ", layer));
  mLayer = layer;
}

// Only a root's mScene counts. That of a child may be out of date, so both methods climb to the
// root.
int SceneObject::Scene() const { return ParentObject() ? ParentObject()->Scene() : mScene; }
void SceneObject::MoveToScene(int scene) {
  ParentObject() ? ParentObject()->MoveToScene(scene) : void(mScene = scene);
}
void SceneObject::SetActiveScene(int scene) { gActiveScene = scene; }

void SceneObject::SetActive(bool active) {
  if (std::exchange(mActiveSelf, active) != active) RefreshActive();
}

// Every flag is settled before the first step runs, so a step sees the whole change, and may make another.
void SceneObject::RefreshActive() {
  std::vector<Component*> affected;
  SpreadActive(!ParentObject() || ParentObject()->mActiveInHierarchy, affected);
  for (Component* component : affected) component->Refresh();
}

// Goes no further down where the flag stays as it was, since the children depend on nothing else
// from above. If a parent is switched on over a child whose own flag is off, the child stays
// inactive and its subtree is not visited.
void SceneObject::SpreadActive(bool isParentActive, std::vector<Component*>& affected) {
  const bool active = isParentActive && mActiveSelf && !mIsTemplate && !IsBeingDestroyed();
  if (std::exchange(mActiveInHierarchy, active) == active) return;
  affected.insert(affected.end(), mComponents.begin(), mComponents.end());
  for (Transform* child : mTransform->mChildren) child->mOwner->SpreadActive(active, affected);
}

void SceneObject::CollectSubtree(std::vector<Component*>& components) const {
  components.insert(components.end(), mComponents.begin(), mComponents.end());
  for (Transform* child : mTransform->mChildren) child->mOwner->CollectSubtree(components);
}

void SceneObject::Tell(void (Component::*news)()) {
  // By index, since a listener may add or remove components.
  for (size_t i = 0; i < mComponents.size(); ++i) {
    Component* const component = mComponents[i];
    // Components whose creation step has not run are left out, and so are those on their way out.
    // The test is made right before each call because an earlier listener may have destroyed this
    // one.
    if (component->mCreated && !component->IsBeingDestroyed()) Guarded([&] { (component->*news)(); });
  }
}

void SceneObject::Wake(Transform* parent) {
  if (parent) {
    try {
      if (parent->mOwner->mIsTemplate)
        throw InvalidOperationError("nothing can be put under a template; instantiate it first");
      mTransform->CheckParent(*parent);
    } catch (const Error&) {
      // The new object is in no list and has no parent yet, so it is destroyed here before the
      // caller gets the error.
      DestroyNow(this);
      throw;
    }
    mTransform->Link(parent);
  } else {
    // Set before the steps below, so that a creation step already sees the right scene.
    mScene = gActiveScene;
    JoinRoots();
  }

  std::vector<Component*> components;
  SpreadActive(!parent || parent->mOwner->mActiveInHierarchy, components);
  // SpreadActive gathers only the components of objects whose flag changed. Creation also concerns
  // the inactive ones, so the list is built again from the whole subtree.
  components.clear();
  CollectSubtree(components);
  // All creation steps come before the first refresh, so an enable step can count on its
  // neighbours in the subtree having been created.
  for (Component* component : components) component->Create();
  for (Component* component : components) component->Refresh();
  if (parent && parent->mOwner) parent->mOwner->Tell(&Component::OnChildrenChanged);
}

// Runs after the link has changed, as it reads the new parent from the transform. Without a new
// parent, `oldParent` must be set.
void SceneObject::FollowNewParent(const Handle<Transform>& oldParent) {
  const Handle<Transform> newParent = mTransform->mParent;
  if (newParent) {
    LeaveRoots();
  } else {
    // As a child it followed its old root's scene, so it takes that number over now that its own
    // counts.
    mScene = oldParent->mOwner->Scene();
    JoinRoots();
  }
  RefreshActive();

  std::vector<Component*> moved;
  // The refresh above runs steps that may have destroyed this object, so the subtree is gathered
  // only now.
  if (!IsDestroyed()) CollectSubtree(moved);
  for (Component* component : moved) {
    if (component->mCreated && !component->IsBeingDestroyed()) Guarded([&] { component->OnParentChanged(); });
  }
  if (oldParent) oldParent->mOwner->Tell(&Component::OnChildrenChanged);
  if (newParent) newParent->mOwner->Tell(&Component::OnChildrenChanged);
}

Component& SceneObject::Attach(const ClassInfo& type) {
  Component& component = Make(type);
  component.mOwner = this;
  mComponents.push_back(&component);
  return component;
}

Component& SceneObject::ReplaceTransform(const ClassInfo& type) {
  auto& transform = static_cast<Transform&>(Make(type));
  Transform& old = *mTransform;
  // The old transform is torn down while it still holds its place. The new one then takes index 0
  // and mTransform together, which must agree.
  old.TearDown();
  transform.mOwner = this;
  mComponents[0] = mTransform = &transform;
  transform.TakePlaceOf(old);
  Script::FollowClassChange(transform);
  return transform;
}

Handle<Component> SceneObject::AddComponent(const ClassInfo& type,
                                            const std::function<void(Component&)>& configure) {
  if (IsBeingDestroyed())
    throw InvalidOperationError(Concat("cannot add a component to '", mName, "', which is being destroyed"));
  const bool isTransform = type.IsA(ClassOf<Transform>());
  // An object has one transform. If the present one is already of the wanted kind it is returned
  // as it is, and `configure` does not run.
  if (isTransform && mTransform->GetClass().IsA(type)) return mTransform;

  Component& component = isTransform ? ReplaceTransform(type) : Attach(type);
  if (configure) configure(component);
  // A component of a template gets no creation step.
  if (!mIsTemplate) component.Create();
  component.Refresh();
  return &component;
}

// The start's own components are visited whatever its state. Upwards, each ancestor is asked about
// itself alone. Downwards, the test is on a child's own flag, not on its activity in the
// hierarchy: from an inactive start, a child that is switched on is still searched, while one that
// is switched off is skipped with everything below it.
bool SceneObject::Search(Reach reach, bool includeInactive, Visitor visit, void* state) const {
  for (Component* component : mComponents) {
    if (visit(*component, state)) return true;
  }
  if (reach == Reach::Above) {
    for (const SceneObject* above = ParentObject(); above; above = above->ParentObject()) {
      if ((includeInactive || above->mActiveInHierarchy) && above->Search(Reach::Self, true, visit, state))
        return true;
    }
  } else if (reach == Reach::Below) {
    for (const Transform* child : mTransform->mChildren) {
      const SceneObject& below = *child->mOwner;
      if ((includeInactive || below.mActiveSelf) && below.Search(reach, includeInactive, visit, state))
        return true;
    }
  }
  return false;
}

std::vector<Handle<Component>> SceneObject::All(const ClassInfo& type, Reach reach,
                                                bool includeInactive) const {
  // Filters by the registered class, because a ClassInfo offers no C++ type for the cast that the
  // templates use.
  std::vector<Handle<Component>> found = All<Component>(reach, includeInactive);
  std::erase_if(found, [&](const Handle<Component>& component) { return !component->GetClass().IsA(type); });
  return found;
}

Handle<Component> SceneObject::GetComponent(const ClassInfo& type) const {
  const auto found = std::ranges::find_if(
      mComponents, [&](Component* component) { return component->GetClass().IsA(type); });
  return found == mComponents.end() ? nullptr : *found;
}

void SceneObject::SendMessage(std::string_view method, const std::any& argument) {
  // Walks a copy, since a handler may add or remove components. Activity is tested anew for each
  // call, so a handler that switches the object off silences the ones after it.
  for (Component* component : std::vector(mComponents)) {
    for (const MessageMethod& message : component->GetClass().messages) {
      if (message.name != method || !mActiveInHierarchy || component->IsDestroyed()) continue;
      Guarded([&] { message.call(*component, argument); });
    }
  }
}

// A step may destroy part of the subtree, or something above it, at once; each stage bears being run twice.
void SceneObject::RunDestruction() {
  std::vector<Component*> components;
  std::vector<SceneObject*> objects;
  CollectSubtree(components);
  // Everything is marked before any step runs, so no step can add a component to a part that is
  // going. Each object is gathered through its transform, and so just once.
  for (Component* component : components) {
    component->MarkBeingDestroyed();
    if (component == component->mOwner->mTransform) objects.push_back(component->mOwner);
  }
  for (SceneObject* object : objects) object->MarkBeingDestroyed();

  // Marked objects count as inactive, so this switches the subtree off before the teardown steps
  // run.
  RefreshActive();
  for (Component* component : components) component->TearDown();

  // Taken before the link is cut, as the parent is told at the very end.
  const Handle<Transform> parent = mTransform->mParent;
  LeaveRoots();
  mTransform->Link(nullptr);
  // Owners and lists are cleared only after every teardown step has run, so those steps can still
  // reach their neighbours.
  for (Component* component : components) component->Detach();
  for (SceneObject* object : objects) {
    object->mComponents.clear();
    object->mTransform->mChildren.clear();
    object->mTransform->mParent = nullptr;
    object->Retire();
  }
  if (parent) parent->mOwner->Tell(&Component::OnChildrenChanged);
}

void SceneObject::Describe(Class<SceneObject, Object>& c) {
  // The single lookups for scripts build the full list and take its first entry, or null when it
  // is empty.
  static constexpr auto first = [](const std::vector<Handle<Component>>& found) {
    return found.empty() ? nullptr : found[0];
  };

  c.Publish("Engine.SceneObject");
  c.Method<&SceneObject::New>("New", Defaults("Object", nullptr));
  c.Method<&SceneObject::Find>("Find");
  c.Property<&SceneObject::GetTransform>("transform");
  c.Property<&SceneObject::Tag, &SceneObject::SetTag>("tag");
  c.Property<&SceneObject::Layer, &SceneObject::SetLayer>("layer");
  c.Property<&SceneObject::IsActiveSelf>("activeSelf");
  c.Property<&SceneObject::IsActiveInHierarchy>("activeInHierarchy");
  c.Method<&SceneObject::SetActive>("SetActive");
  c.Method<&SceneObject::KeepAcrossScenes>("KeepAcrossScenes");
  c.Method<[](SceneObject& self, const ClassInfo& type) { return self.AddComponent(type); }>("AddComponent");
  c.Method<[](SceneObject& self, const ClassInfo& type) { return self.GetComponent(type); }>("GetComponent");
  c.Method<[](SceneObject& self, const ClassInfo& type) { return self.All(type, Reach::Self, true); }>(
      "GetComponents");
  c.Method<[](SceneObject& self, const ClassInfo& type, bool includeInactive) {
    return first(self.All(type, Reach::Above, includeInactive));
  }>("GetComponentInParent");
  c.Method<[](SceneObject& self, const ClassInfo& type, bool includeInactive) {
    return first(self.All(type, Reach::Below, includeInactive));
  }>("GetComponentInChildren");
  c.Method<[](SceneObject& self, const ClassInfo& type, bool includeInactive) {
    return self.All(type, Reach::Below, includeInactive);
  }>("GetComponentsInChildren");
  c.Method<[](SceneObject& self, std::string_view method, std::optional<std::string> text) {
    // A script can pass text or nothing; nothing arrives as an empty std::any.
    self.SendMessage(method, text ? std::any(*text) : std::any());
  }>("SendMessage");
}
ENGINE_CLASS(SceneObject);

}  // namespace Engine
