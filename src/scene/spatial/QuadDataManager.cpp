/*
 * Registers quads with user data and tells whether a position lies on one, through a quadtree over
 * the world's box. Init has to come first; a repeated Init drops the quads and starts ids at 0
 * again. The map owns the quads and the tree points to them, so a quad enters the map before the
 * tree and leaves the tree before it is destroyed.
 */
#include "scene/spatial/QuadDataManager.h"

#include "engine/base/Log.h"

namespace XFrameWork {

using namespace Engine;

namespace {

using QuadData = QuadDataManager::QuadData;

struct QuadTreeNode {
  static constexpr size_t MAX_QUAD_DATA_PER_NODE = 10;
  // The deepest level that divides; quads lie in the one below.
  static constexpr int MAX_DEPTH = 5;

  // The root is depth 0 and quads are stored at depth 6, so a world side of 640 is halved six
  // times into leaves of 10. A quad is offered to each leaf that its box meets.
  void Insert(const QuadData& quad, int depth) {
    if (!bounds.Intersects(quad.bounds)) return;
    if (depth > MAX_DEPTH) return Store(quad);
    if (children.empty()) DivideSubTreeNode();
    for (QuadTreeNode& child : children) child.Insert(quad, depth + 1);
  }

  void Store(const QuadData& quad) {
    // An eleventh quad is logged and left out of this leaf, though other leaves may still take it.
    if (quadDatas.size() < MAX_QUAD_DATA_PER_NODE) return quadDatas.push_back(&quad);
    std::string text = "注册了太多图形: ";
    for (const QuadData* stored : quadDatas) text += "\n" + stored->ToString();
    Log::Error(text);
  }

  void DivideSubTreeNode() {
    // Halves x and z but keeps the height. With a centre of 0 and extents of 320, the children lie
    // at 160 either way.
    const Vector3 half = bounds.extents * Vector3(0.5f, 1, 0.5f);
    for (Vector3 side : {Vector3(-1, 0, 1), Vector3(1, 0, 1), Vector3(-1, 0, -1), Vector3(1, 0, -1)})
      children.push_back({{bounds.center + side * half, half}, {}, {}});
  }

  bool Remove(const QuadData& quad) {
    if (!bounds.Intersects(quad.bounds)) return false;
    bool held = std::erase(quadDatas, &quad) > 0;
    // The |= does not short-circuit, so the pointer is dropped from the other leaves too.
    for (QuadTreeNode& child : children) held |= child.Remove(quad);
    return held;
  }

  bool Covers(Vector3 position) const {
    if (!bounds.Contains(position)) return false;
    for (const QuadData* quad : quadDatas) {
      if (quad->bounds.Contains(position) && quad->Holds({position.x, position.z})) return true;
    }
    return std::ranges::any_of(children, [&](const QuadTreeNode& child) { return child.Covers(position); });
  }

  Bounds bounds;
  std::vector<const QuadData*> quadDatas;
  std::vector<QuadTreeNode> children;
};

struct Index {
  int uniqueId = 0;
  QuadTreeNode rootNode;
  // Owns the quads, and never moves one.
  std::unordered_map<int, QuadData> idToQuadDatas;
};

// Never destroyed: user data may hold handles, which must not outlive the engine's statics.
Index* gIndex = nullptr;

Index& TheIndex() {
  if (!gIndex) throw InvalidOperationError("call QuadDataManager::Init first");
  return *gIndex;
}

}  // namespace

std::string QuadData::UserText() const {
  if (!userData.has_value()) return "null";
  // The stored type must match exactly: a string literal is kept as a pointer and gives its type's
  // name.
  if (const auto* text = std::any_cast<std::string>(&userData)) return *text;
  if (const auto* number = std::any_cast<int>(&userData)) return ToText(*number);
  if (const auto* object = std::any_cast<Handle<Object>>(&userData))
    return *object ? (*object)->ToString() : "null";
  return userData.type().name();
}

void QuadDataManager::Init() {
  if (!gIndex) gIndex = new Index;
  *gIndex = {};
  gIndex->rootNode.bounds =
      Bounds::FromSize({WorldCenter.x, 0, WorldCenter.y}, {WorldSize.x, 2, WorldSize.y});
}

int QuadDataManager::RegisterQuadData(Vector2 v0, Vector2 v1, Vector2 v2, Vector2 v3, std::any userData) {
  Index& index = TheIndex();
  const int id = index.uniqueId++;
  const GroundQuad shape{v0, v1, v2, v3};
  const Bounds bounds =
      Bounds::FromMinMax({shape.Min().x, -0.5f, shape.Min().y}, {shape.Max().x, 0.5f, shape.Max().y});
  index.rootNode.Insert(index.idToQuadDatas[id] = {shape, id, bounds, std::move(userData)}, 0);
  return id;
}

bool QuadDataManager::UnregisterQuad(int id) {
  // Extraction keeps the quad alive and at its address until the tree has dropped its pointers. A
  // quad outside the world was in no leaf and gives false.
  const auto entry = TheIndex().idToQuadDatas.extract(id);
  return entry && TheIndex().rootNode.Remove(entry.mapped());
}

bool QuadDataManager::IsPositionOnAnyQuad(Vector3 position) { return TheIndex().rootNode.Covers(position); }

}  // namespace XFrameWork
