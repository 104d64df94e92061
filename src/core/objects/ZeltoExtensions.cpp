/*
 * Finds and adds components, builds transform paths, searches by name and lists subtrees, and
 * publishes most of this to scripts as extension methods. The overloads for a component forward to
 * those for its object. Subtrees are walked without recursion: breadth-first over a list that is
 * its own queue, or depth-first with an explicit stack. The breadth-first listing serves SetLayer
 * and the map form of GetChildren, which also relies on GetTransformPath for its keys and
 * messages.
 */
#include "core/objects/ZeltoExtensions.h"

#include "core/log/XLog.h"
#include "engine/script/Class.h"

using namespace Engine;

namespace {

// The transform, then its descendants level by level.
std::vector<Handle<Transform>> BreadthFirst(Transform& top) {
  // Starts out empty, so that GetChildren expands nothing but this one subtree.
  std::vector<Handle<Transform>> subtree;
  ZeltoExtensions::GetChildren(top, subtree);
  return subtree;
}

}  // namespace

Handle<Component> ZeltoExtensions::AddUniqueComponent(SceneObject& object, const ClassInfo& type) {
  const Handle<Component> present = object.GetComponent(type);
  return present ? present : object.AddComponent(type);
}

Handle<Component> ZeltoExtensions::AddUniqueComponent(Component& component, const ClassInfo& type) {
  return AddUniqueComponent(*component.GetSceneObject(), type);
}

Handle<Component> ZeltoExtensions::GetComponentInPath(const SceneObject& object, std::string_view path,
                                                      std::string_view typeFullName) {
  const Handle<Transform> found = object.GetTransform()->Find(path);
  const ClassInfo* type = FindClass(typeFullName);
  return found && type ? found->GetSceneObject()->GetComponent(*type) : nullptr;
}

Handle<Component> ZeltoExtensions::GetComponentInPath(const Component& component, std::string_view path,
                                                      std::string_view typeFullName) {
  return GetComponentInPath(*component.GetSceneObject(), path, typeFullName);
}

void ZeltoExtensions::SetLayer(SceneObject& object, int layer, bool isIncludeChildren) {
  if (!isIncludeChildren) return object.SetLayer(layer);
  // The listing begins with the object's own transform, so the object gets the layer too.
  for (const auto& node : BreadthFirst(*object.GetTransform())) node->GetSceneObject()->SetLayer(layer);
}

std::string ZeltoExtensions::GetTransformPath(const Transform& transform, const Handle<Transform>& root) {
  std::string path = transform.Name();
  // The root's own name is left out: for C below B below A, with A as the root, the path is "B/C".
  // If the transform is itself the root, the climb starts above it and goes on to the very top.
  for (auto above = transform.Parent(); above && above != root; above = above->Parent()) {
    path.insert(0, above->Name() + '/');
  }
  return path;
}

Handle<Transform> ZeltoExtensions::FindByShortName(const Transform& transform, std::string_view shortName) {
  // The list doubles as the queue: the index moves forward while children are appended behind it.
  // The starting transform is never compared, only what lies below it.
  std::vector<const Transform*> visited{&transform};
  for (size_t i = 0; i < visited.size(); ++i) {
    for (Transform* child : visited[i]->ChildrenInPlace()) {
      // Returning here gives the match nearest to the top, and among equals on a level the one
      // reached first.
      if (child->Name() == shortName) return child;
      visited.push_back(child);
    }
  }
  return nullptr;
}

void ZeltoExtensions::GetChildren(Transform& transform, std::vector<Handle<Transform>>& children) {
  children.emplace_back(&transform);
  // The size is read again on each round, so children appended below are expanded in their turn.
  // Handles already in the list when the call begins are expanded as well.
  for (size_t i = 0; i < children.size(); ++i) {
    const auto below = children[i]->ChildrenInPlace();
    children.insert(children.end(), below.begin(), below.end());
  }
}

void ZeltoExtensions::GetChildren(Transform& transform,
                                  OrderedMap<std::string, Handle<Transform>>& nameToChildren,
                                  bool isShortName) {
  const Handle top(&transform);
  // An entry in the caller's map may hold an empty handle, which gets an empty path here instead
  // of being followed.
  const auto pathOf = [&](const Handle<Transform>& node) { return node ? GetTransformPath(*node, top) : ""; };
  for (const Handle<Transform>& node : BreadthFirst(transform)) {
    // A handler of the log may have destroyed it.
    if (!node) continue;
    const std::string key = isShortName ? node->Name() : pathOf(node);
    // An existing entry is left as it is and reported through isNew. Keys that were in the map
    // before the call therefore clash just like those of this subtree.
    const auto [entry, isNew] = nameToChildren.try_emplace(key, node);
    if (isNew) continue;
    // Entries added before the clash stay in the map.
    if (!isShortName) throw ArgumentError("nameToChildren", Concat("the key '", key, "' is already present"));
    // The old handle is kept so that the message can name both paths.
    const Handle<Transform> replaced = std::exchange(entry->second, node);
    XFrameWork::XLog::LogError("ZeltoExtension_Transform.GetChildren Has Same Name, Handling: ", key,
                               ", Found:", pathOf(replaced), " Replace By ", pathOf(node));
  }
}

Handle<Transform> ZeltoExtensions::GetRoot(const Handle<Transform>& transform) {
  // An empty handle is accepted and gives an empty one back.
  return transform ? transform->Root() : nullptr;
}

std::vector<const Transform*> ZeltoExtensions::DepthFirst(const Handle<Transform>& root,
                                                          bool includeInactive) {
  std::vector<const Transform*> visited, pending;
  // An empty root leaves the stack empty, and so the result.
  if (root) pending.push_back(root.Get());
  while (!pending.empty()) {
    const Transform* node = pending.back();
    pending.pop_back();
    // Leaving out an inactive node leaves out its whole subtree, because its children are not
    // pushed.
    if (!includeInactive && !node->GetSceneObject()->IsActiveInHierarchy()) continue;
    visited.push_back(node);
    // Pushed in reverse, so that the first child is on top. Of the children A and B, A is taken
    // first, and all below A comes before B.
    pending.insert(pending.end(), node->ChildrenInPlace().rbegin(), node->ChildrenInPlace().rend());
  }
  return visited;
}

void ZeltoExtensions::CheckRemoval(std::string_view container, int count, int index) {
  // Valid indexes run from 0 to count - 1, so an empty container refuses every index. FastRemove
  // calls this before it touches an element.
  if (index < 0 || index >= count)
    throw RangeError(Concat(container, " out of size count:", count, " index:", index));
}

void ZeltoExtensions::Describe(Class<ZeltoExtensions>& c) {
  using Text = std::string_view;
  c.Publish("ZeltoExtensions");
  // The cast picks one overload by its parameters, since the name also covers a template. The
  // object and component forms share one script name.
  c.Extension<static_cast<Handle<Component> (*)(SceneObject&, const ClassInfo&)>(&AddUniqueComponent)>(
      "AddUniqueComponent");
  c.Extension<static_cast<Handle<Component> (*)(Component&, const ClassInfo&)>(&AddUniqueComponent)>(
      "AddUniqueComponent");
  c.Extension<static_cast<Handle<Component> (*)(const SceneObject&, Text, Text)>(&GetComponentInPath)>(
      "GetComponentInPath");
  c.Extension<static_cast<Handle<Component> (*)(const Component&, Text, Text)>(&GetComponentInPath)>(
      "GetComponentInPath");
  c.Extension<&SetLayer>("SetLayer");
  c.Extension<&GetTransformPath>("GetTransformPath");
  c.Extension<&FindByShortName>("FindByShortName");
  c.Extension<Overload<Transform&, std::vector<Handle<Transform>>&>(&GetChildren)>("GetChildren");
  c.Extension<Overload<Transform&, OrderedMap<std::string, Handle<Transform>>&, bool>(&GetChildren)>(
      "GetChildren");
  c.Method<&GetRoot>("GetRoot");
}
ENGINE_CLASS(ZeltoExtensions);
