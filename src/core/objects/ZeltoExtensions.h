#pragma once

#include <tuple>

#include "engine/base/OrderedMap.h"
#include "engine/scene/SceneObject.h"

// Small operations on scene objects and transforms, and point tests on the ground plane. Main thread only.
class ZeltoExtensions {
 public:
  template <class T>
  using Handle = Engine::Handle<T>;
  using Component = Engine::Component;
  using SceneObject = Engine::SceneObject;
  using Transform = Engine::Transform;
  using Vector2 = Engine::Vector2;
  using Vector3 = Engine::Vector3;
  using Three = std::tuple<float, float, float>;
  using Four = std::tuple<float, float, float, float>;
  using Polygon = std::vector<Vector2>;

  static void Describe(Engine::Class<ZeltoExtensions>& c);

  // The object's component of that class, added when it has none. A component stands for its object.
  static Handle<Component> AddUniqueComponent(SceneObject& object, const Engine::ClassInfo& type);
  static Handle<Component> AddUniqueComponent(Component& component, const Engine::ClassInfo& type);
  template <class T, class Holder>
  static Handle<T> AddUniqueComponent(Holder& holder) {
    return AddUniqueComponent(holder, Engine::ClassOf<T>()).template As<T>();
  }

  // Of the descendant at "a/b/c". Empty when there is no such descendant, class or component.
  static Handle<Component> GetComponentInPath(const SceneObject& object, std::string_view path,
                                              std::string_view typeFullName);
  static Handle<Component> GetComponentInPath(const Component& component, std::string_view path,
                                              std::string_view typeFullName);
  template <class T, class Holder>
  static Handle<T> GetComponentInPath(const Holder& holder, std::string_view path) {
    const Handle<Transform> found = holder.GetTransform()->Find(path);
    return found ? found->GetComponent<T>() : nullptr;
  }

  // Refills `results` with the first T of each object in the subtree, parents before their children.
  template <class T>
  static std::vector<Handle<T>>& GetComponentsInChildrenDFS(const Handle<Transform>& root,
                                                            bool includeInactive,
                                                            std::vector<Handle<T>>& results) {
    results.clear();
    for (const Transform* node : DepthFirst(root, includeInactive)) {
      if (Handle<T> component = node->GetComponent<T>()) results.push_back(std::move(component));
    }
    return results;
  }

  static void SetLayer(SceneObject& object, int layer, bool isIncludeChildren);
  // The names below `root` down to the transform; from the very top when `root` is not above it.
  static std::string GetTransformPath(const Transform& transform, const Handle<Transform>& root);
  // The first descendant of that name, breadth-first.
  static Handle<Transform> FindByShortName(const Transform& transform, std::string_view shortName);
  // Appends the transform, and then the children of every entry of the list, as it grows.
  static void GetChildren(Transform& transform, std::vector<Handle<Transform>>& children);
  // Adds the subtree by name, where a later namesake wins, or by path, where a namesake is an error.
  static void GetChildren(Transform& transform,
                          Engine::OrderedMap<std::string, Handle<Transform>>& nameToChildren,
                          bool isShortName);
  static Handle<Transform> GetRoot(const Handle<Transform>& transform);
  static void ResetWorld(Transform& transform, bool isSetScale);
  static void ResetLocal(Transform& transform, bool isSetScale);

  // Transform values as plain numbers, so that a script makes no tables. Angles are degrees.
  static Three GetWorldPosition(const Transform& transform);
  static Four GetWorldQuaternion(const Transform& transform);
  static Three GetWorldEulerAngles(const Transform& transform);
  static Three GetWorldScale(const Transform& transform);
  static Three GetLocalPosition(const Transform& transform);
  static Four GetLocalQuaternion(const Transform& transform);
  static Three GetLocalEulerAngles(const Transform& transform);
  static Three GetLocalScale(const Transform& transform);
  static void SetWorldPosition(Transform& transform, float x, float y, float z);
  static void SetWorldQuaternion(Transform& transform, float x, float y, float z, float w);
  static void SetWorldEulerAngles(Transform& transform, float x, float y, float z);
  // An axis that its parents flatten gets the local scale 0.
  static void SetWorldScale(Transform& transform, float x, float y, float z);
  static void SetLocalPosition(Transform& transform, float x, float y, float z);
  static void SetLocalQuaternion(Transform& transform, float x, float y, float z, float w);
  static void SetLocalEulerAngles(Transform& transform, float x, float y, float z);
  static void SetLocalScale(Transform& transform, float x, float y, float z);
  static void SetWorldPositionAndQuaternion(Transform& transform, float x, float y, float z, float qx,
                                            float qy, float qz, float qw);
  static void SetWorldPositionAndEulerAngles(Transform& transform, float x, float y, float z, float ex,
                                             float ey, float ez);
  static void SetLocalPositionAndQuaternion(Transform& transform, float x, float y, float z, float qx,
                                            float qy, float qz, float qw);
  static void SetLocalPositionAndEulerAngle(Transform& transform, float x, float y, float z, float ex,
                                            float ey, float ez);

  // Takes an element out of a list, and puts the last one in its place.
  template <class T>
  static T FastRemove(std::vector<T>& list, int index) {
    CheckRemoval("list", list.size(), index);
    T removed = std::move(list[index]);
    if (index != std::ssize(list) - 1) list[index] = std::move(list.back());
    list.pop_back();
    return removed;
  }
  // The same among the first `count` elements of an array. The caller lowers its count.
  template <class Array>
  static void FastRemove(Array& array, int index, int count) {
    CheckRemoval("array", count, index);
    const auto& last = Engine::At(array, count - 1);
    if (index != count - 1) array[index] = last;
  }

  // The ground plane is XZ: the y of a position is ignored, and a vertex (x, y) lies at (x, z). "In" leaves
  // the boundary out and "On" takes it in; no test has a tolerance, and either winding will do.
  // 1 inside, 0 on the boundary, -1 outside.
  static int PositionPolygonRelation(Vector3 position, const Polygon& polygon);
  static bool IsPositionInPolygon(Vector3 position, const Polygon& polygon);
  static bool IsPositionOnPolygon(Vector3 position, const Polygon& polygon);
  // Split along the diagonal from v0 to v2.
  static bool IsPositionInAnyQuad(Vector3 position, Vector2 v0, Vector2 v1, Vector2 v2, Vector2 v3);
  static bool IsPositionOnAnyQuad(Vector3 position, Vector2 v0, Vector2 v1, Vector2 v2, Vector2 v3);
  static bool IsPositionInConvexQuad(Vector3 position, Vector2 v0, Vector2 v1, Vector2 v2, Vector2 v3);
  static bool IsPositionOnConvexQuad(Vector3 position, Vector2 v0, Vector2 v1, Vector2 v2, Vector2 v3);
  static bool IsPositionInTriangle(Vector3 position, Vector2 v0, Vector2 v1, Vector2 v2);
  static bool IsPositionOnTriangle(Vector3 position, Vector2 v0, Vector2 v1, Vector2 v2);
  // `angle` is the whole opening, in degrees.
  static bool IsPositionInSector(Vector3 position, Vector3 center, Vector3 forward, float radius,
                                 float angle);
  static bool IsPositionOnSector(Vector3 position, Vector3 center, Vector3 forward, float radius,
                                 float angle);
  // These two shapes start at `center`, and reach `length` along `forward`.
  static bool IsPositionInRectangle(Vector3 position, Vector3 center, Vector3 forward, float length,
                                    float width);
  static bool IsPositionOnRectangle(Vector3 position, Vector3 center, Vector3 forward, float length,
                                    float width);
  static bool IsPositionInCapsule(Vector3 position, Vector3 center, Vector3 forward, float radius,
                                  float length);
  static bool IsPositionOnCapsule(Vector3 position, Vector3 center, Vector3 forward, float radius,
                                  float length);

 private:
  static std::vector<const Transform*> DepthFirst(const Handle<Transform>& root, bool includeInactive);
  static void CheckRemoval(std::string_view container, int count, int index);
};
