/*
 * Collects draw items, then filters, sorts and draws them for the settings it is given. Reset
 * takes the culling mask, frustum and sorting axis from a camera, the Add methods fill the
 * entries, and Draw can then run several times with different settings, because it leaves the
 * entries alone. Quads lie in shared vertex and index arrays, so neighbours in the sorted order
 * that are painted alike merge into one draw, while each mesh is drawn by itself.
 */
#include "engine/gfx/DrawList.h"

#include "engine/gfx/Camera.h"
#include "engine/gfx/Device.h"

namespace Engine {
namespace {

// The position in this table is the layer's number and so the order of drawing: later names come
// out on top.
constexpr std::array<std::string_view, 11> kSortingLayers{
    "Default",   "Background", "Ground",     "EffectDown", "Object", "Effect",
    "ObjectTop", "EffectTop",  "ForeGround", "UIFight",    "UIWnd"};

// Sorting layer, then sorting order, then queue.
int64_t RankOf(const DrawItem& item, int queue) {
  // Subtracting INT32_MIN maps the signed order to 0 up to 2^32 - 1, so negative orders sort first
  // and fit in bits 16 to 47. The queue has the low 16 bits; a negative one would set all the bits
  // above, which the clamp in Select prevents.
  return int64_t{item.sortingLayer} << 48 | (int64_t{item.sortingOrder} - INT32_MIN) << 16 | queue;
}

std::optional<Vector3> SortAxisOf(const Camera& camera, Vector3 forward) {
  using enum Camera::SortMode;
  const Camera::SortMode mode = camera.transparencySortMode;
  if (mode == CustomAxis) return camera.transparencySortAxis;
  if (mode == Orthographic || (mode == Default && camera.orthographic)) return forward;
  // No axis means that DistanceOf measures straight from the eye.
  return std::nullopt;
}

bool SameValues(const PropertyBlock* a, const PropertyBlock* b) { return a == b || (a && b && *a == *b); }

}  // namespace

int SortingLayer::Find(std::string_view name) {
  const auto found = std::ranges::find(kSortingLayers, name);
  // An unknown name falls back to layer 0, "Default".
  return found == kSortingLayers.end() ? 0 : static_cast<int>(found - kSortingLayers.begin());
}

std::string_view SortingLayer::NameOf(int layer) { return At(kSortingLayers, layer); }

void DrawList::Reset(Camera* camera) {
  mEntries.clear();
  mVertices.clear();
  mIndices.clear();
  mCamera = camera;
  // Without a camera, -1 has all bits set and so lets each layer through.
  mCullingMask = camera ? camera->cullingMask : -1;
  mFrustum = camera ? camera->GetFrustum() : Frustum();
  const Matrix4 pose = camera ? camera->CameraToWorld() : Matrix4(1);
  mEye = pose[3];
  // Without a camera the axis is zero rather than empty, so all distances are 0 and items of equal
  // rank are not sorted by depth.
  mSortAxis = camera ? SortAxisOf(*camera, pose[2]) : Vector3();
}

void DrawList::AddMesh(const DrawItem& item, Mesh& mesh, int submesh, const Matrix4& model) {
  if (item.material) mEntries.push_back({item, &mesh, submesh, model});
}

// The caller must set indexCount and append the indices itself. The reference holds just until the
// next entry is added, which may move the vector.
DrawList::Entry& DrawList::AddGeometry(const DrawItem& item, std::span<const BatchVertex> vertices) {
  Entry& entry = mEntries.emplace_back(Entry{item});
  entry.firstVertex = static_cast<uint32_t>(mVertices.size());
  entry.vertexCount = static_cast<uint32_t>(vertices.size());
  entry.firstIndex = static_cast<uint32_t>(mIndices.size());
  mVertices.insert(mVertices.end(), vertices.begin(), vertices.end());
  return entry;
}

void DrawList::AddQuads(const DrawItem& item, std::span<const BatchVertex> vertices) {
  if (!item.material || vertices.size() < 4) return;
  // Ten vertices make 10 / 4 * 6 = 12 indices, for two quads; the two left over are stored but no
  // index refers to them.
  AddGeometry(item, vertices).indexCount = static_cast<uint32_t>(vertices.size() / 4 * 6);
  for (uint32_t first = 0; first + 4 <= vertices.size(); first += 4) {
    // Indices count from the entry's own first vertex; DrawRun shifts them when it merges entries.
    for (uint32_t corner : {0, 1, 2, 2, 3, 0}) mIndices.push_back(first + corner);
  }
}

std::span<const BatchVertex> DrawList::VerticesOf(const Entry& entry) const {
  return std::span(mVertices).subspan(entry.firstVertex, entry.vertexCount);
}

std::span<const uint32_t> DrawList::IndicesOf(const Entry& entry) const {
  return std::span(mIndices).subspan(entry.firstIndex, entry.indexCount);
}

// Never NaN, which no sort could bear.
float DrawList::DistanceOf(Vector3 point) const {
  const float distance = mSortAxis ? glm::dot(point - mEye, *mSortAxis) : glm::distance(point, mEye);
  return std::isnan(distance) ? 0 : distance;
}

void DrawList::Select(const DrawSettings& settings) {
  mSorted.clear();
  const bool isOpaque = settings.sorting == DrawSettings::Sorting::Opaque;
  const Material* material = nullptr;
  int pass = -1;
  for (uint32_t index = 0; index < mEntries.size(); ++index) {
    const DrawItem& item = mEntries[index].item;
    const int queue =
        Clamp(item.queue >= 0 ? item.queue : item.material->GetRenderQueue(), 0, RenderQueue::kLast);
    if (queue < settings.minQueue || queue > settings.maxQueue || !HasLayer(settings.layerMask, item.layer))
      continue;
    // The pass is looked up again just when the material changes. The Add methods refuse a null
    // material, so the first item always differs from the initial null.
    if (std::exchange(material, item.material) != item.material) {
      const Handle<Shader>& shader = material->GetShader();
      pass = shader && !material->IsDestroyed() ? shader->FindPass(settings.passTag) : -1;
    }
    if (pass < 0) continue;

    // Opaque things go front to back in coarse steps, within which those that can share a draw come together.
    const float distance = DistanceOf(item.center);
    // Distances from 1 to just under 3 share step 1, and those from 3 to just under 7 share step
    // 2. Anything behind the eye counts as 0, which keeps the logarithm defined. Other items get
    // the negated distance, so the farthest comes first.
    const float key = isOpaque ? std::floor(std::log2(1 + std::max(distance, 0.f))) : -distance;
    const int32_t state = isOpaque && item.texture ? item.texture->GetInstanceID() : 0;
    mSorted.push_back({RankOf(item, queue), key, state, index, pass});
  }
}

bool DrawList::SharesDraw(const Sorted& first, const Sorted& next) const {
  const Entry &a = mEntries[first.entry], &b = mEntries[next.entry];
  // The pass need not be compared, since within one Select it follows from the material.
  return !a.mesh && !b.mesh && a.item.material == b.item.material && a.item.texture == b.item.texture &&
         SameValues(a.item.block, b.item.block);
}

void DrawList::Draw(const DrawSettings& settings) {
  Select(settings);
  std::sort(mSorted.begin(), mSorted.end(), [](const Sorted& a, const Sorted& b) {
    if (a.rank != b.rank) return a.rank < b.rank;
    if (a.distance != b.distance) return a.distance < b.distance;
    // The entry's index settles ties in the order of adding, which std::sort alone would not keep.
    return a.state != b.state ? a.state < b.state : a.entry < b.entry;
  });
  for (size_t first = 0, end; first < mSorted.size(); first = end) {
    for (end = first + 1; end < mSorted.size() && SharesDraw(mSorted[first], mSorted[end]);) ++end;
    DrawRun(std::span(mSorted).subspan(first, end - first), settings.overrideMaterial.Get());
  }
}

void DrawList::DrawRun(std::span<const Sorted> run, Material* overrideMaterial) {
  const Entry& first = mEntries[run[0].entry];
  const Material& material = overrideMaterial ? *overrideMaterial : *first.item.material;
  // An override material is drawn with its pass 0, but the item's block and texture still apply.
  const Device::Paint paint{material.GetShader().Get(), overrideMaterial ? 0 : run[0].pass, &material,
                            first.item.block, first.item.texture};
  if (first.mesh) return Device::DrawMesh(paint, *first.mesh, first.submesh, first.model);

  mRunVertices.clear();
  mRunIndices.clear();
  for (const Sorted& sorted : run) {
    const Entry& entry = mEntries[sorted.entry];
    // This runs before the entry's vertices are appended, so the size is where they will start: a
    // second quad's indices 0 to 3 become 4 to 7.
    for (uint32_t index : IndicesOf(entry))
      mRunIndices.push_back(index + static_cast<uint32_t>(mRunVertices.size()));
    const std::span<const BatchVertex> vertices = VerticesOf(entry);
    mRunVertices.insert(mRunVertices.end(), vertices.begin(), vertices.end());
  }
  Device::DrawTriangles(paint, mRunVertices, mRunIndices);
}

}  // namespace Engine
