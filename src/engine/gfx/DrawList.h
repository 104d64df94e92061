#pragma once

#include "engine/gfx/Frustum.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Mesh.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

class Camera;

// Sorting layers are known by their place, from the back: "Default" is 0, then come Background, Ground,
// EffectDown, Object, Effect, ObjectTop, EffectTop, ForeGround, UIFight and UIWnd.
namespace SortingLayer {
// 0 for an unknown name.
int Find(std::string_view name);
std::string_view NameOf(int layer);
}  // namespace SortingLayer

inline bool HasLayer(LayerMask mask, int layer) { return static_cast<uint32_t>(mask) >> layer & 1; }

// A corner of geometry that is given in world space, and so can share a draw with its neighbours.
struct BatchVertex {
  Vector3 position;
  Color32 color;
  Vector2 uv;
};

// How something is drawn, and where among the rest. Transparent things are sorted by sorting layer, sorting
// order, queue and distance; those that tie stay in the order in which they were added. The pointers must be
// good until the end of the frame, as those to engine objects and their members are.
struct DrawItem {
  Material* material = nullptr;
  // Stands in for the material's "_MainTex".
  Texture* texture = nullptr;
  const PropertyBlock* block = nullptr;
  // The scene object's, for the layer masks of passes.
  int layer = 0;
  int sortingLayer = 0;
  int sortingOrder = 0;
  // -1 takes the material's.
  int queue = -1;
  // The world point whose distance counts.
  Vector3 center;
};

// Which of a list's items a pass draws, and how.
struct DrawSettings {
  enum class Sorting { Opaque = 59, Transparent = 23 };

  // Items whose shader has no pass with this tag are left out.
  std::string_view passTag = Shader::kForwardTag;
  Sorting sorting = Sorting::Opaque;
  int minQueue = 0;
  int maxQueue = RenderQueue::kLast;
  LayerMask layerMask = -1;
  // When set, its first pass draws every item.
  Handle<Material> overrideMaterial;
};

// What one camera, or the overlay, has to draw.
class DrawList {
 public:
  struct Entry {
    DrawItem item;
    // Null for geometry in world space, which is then the given runs of the list's own arrays.
    Mesh* mesh = nullptr;
    int submesh = 0;
    Matrix4 model;
    uint32_t firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
  };

  // Empties it. Without a camera it sees everything.
  void Reset(Camera* camera);

  // Null for the overlay, and when a command buffer draws a renderer.
  Camera* GetCamera() const { return mCamera; }
  bool SeesLayer(int layer) const { return HasLayer(mCullingMask, layer); }
  bool Sees(const Bounds& worldBounds) const { return mFrustum.Intersects(worldBounds); }

  // Neither culls, and both ignore an item without a material. AddQuads copies the geometry; a quad is four
  // vertices in a row: bottom left, top left, top right, bottom right.
  void AddMesh(const DrawItem& item, Mesh& mesh, int submesh, const Matrix4& model);
  void AddQuads(const DrawItem& item, std::span<const BatchVertex> vertices);

  const std::vector<Entry>& Entries() const { return mEntries; }
  std::span<const BatchVertex> VerticesOf(const Entry& entry) const;
  std::span<const uint32_t> IndicesOf(const Entry& entry) const;

  // Into the active target.
  void Draw(const DrawSettings& settings);

 private:
  struct Sorted {
    int64_t rank;
    float distance;
    int32_t state;
    uint32_t entry;
    int pass;
  };

  Entry& AddGeometry(const DrawItem& item, std::span<const BatchVertex> vertices);
  void Select(const DrawSettings& settings);
  float DistanceOf(Vector3 point) const;
  bool SharesDraw(const Sorted& first, const Sorted& next) const;
  void DrawRun(std::span<const Sorted> run, Material* overrideMaterial);

  Camera* mCamera = nullptr;
  LayerMask mCullingMask = -1;
  Frustum mFrustum;
  Vector3 mEye;
  // Distances are measured along it, or from the eye when there is none.
  std::optional<Vector3> mSortAxis;

  std::vector<Entry> mEntries;
  std::vector<BatchVertex> mVertices;
  std::vector<uint32_t> mIndices;
  std::vector<Sorted> mSorted;
  std::vector<BatchVertex> mRunVertices;
  std::vector<uint32_t> mRunIndices;
};

}  // namespace Engine
