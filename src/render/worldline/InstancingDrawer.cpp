/*
 * Keeps matrices and property vectors in dense sets that share one order, and draws them in
 * blocks. A Handler edits the sets by id, and its Dispose marks the touched blocks stale. Draw
 * refills the size and the property arrays of a stale block just before issuing it. Without
 * Dispose, a changed matrix still reaches the next draw, but the block's size and vectors stay as
 * they were.
 */
#include "render/worldline/InstancingDrawer.h"

#include "engine/base/OrderedMap.h"

namespace XApp {

using namespace Engine;

namespace {

// Empty for a block past the last value.
template <class T>
std::span<const T> BlockOf(std::span<const T> values, size_t blockIndex) {
  constexpr size_t kSize = InstancingDrawer::MAX_INSTANCES;
  // The clamped offset keeps subspan in range: were a block 4 long, 5 values would give block 1
  // one value, and block 2 would start at 5 and be empty.
  const std::span<const T> rest = values.subspan(std::min(blockIndex * kSize, values.size()));
  return rest.first(std::min(rest.size(), kSize));
}

}  // namespace

void InstancingDrawer::Handler::Remove() {
  // Read before the removal, after which the sets no longer know the id.
  if (_indexBeforeRemove < 0) _indexBeforeRemove = _drawer.allMatrices.IndexOf(_id);
  _drawer.allMatrices.Remove(_id);
  for (auto& [propertyID, set] : _drawer.allDatas) set.Remove(_id);
}

void InstancingDrawer::Handler::Dispose() {
  if (_indexBeforeRemove < 0) return _drawer.MarkStale(_drawer.allMatrices.IndexOf(_id));
  // With 5 instances, removing index 1 leaves a count of 4, which is the index the last one had,
  // so the blocks of 1 and 4 are marked.
  _drawer.MarkStale(_indexBeforeRemove);
  // Where the instance that filled the gap came from.
  _drawer.MarkStale(_drawer.InstanceCount());
}

InstancingDrawer::InstancingDrawer(int capacity, const std::vector<int>& propertyIDs)
    : allMatrices(capacity) {
  allDrawDatas.reserve(capacity / MAX_INSTANCES + 1);
  for (const int propertyID : propertyIDs) allDatas.try_emplace(propertyID, capacity);
}

InstancingDrawer::PropertySet& InstancingDrawer::SetOf(int propertyID) {
  PropertySet* set = FindValue(allDatas, propertyID);
  if (!set) throw KeyNotFoundError(Concat("the drawer was not made with the property ", propertyID));
  return *set;
}

void InstancingDrawer::MarkStale(int denseIndex) {
  if (denseIndex >= 0) Prepare(denseIndex / MAX_INSTANCES).isStale = true;
}

InstancingDrawer::DrawData& InstancingDrawer::Prepare(int blockIndex) {
  if (blockIndex >= std::ssize(allDrawDatas)) allDrawDatas.resize(blockIndex + 1);
  return At(allDrawDatas, blockIndex);
}

void InstancingDrawer::UpdateDrawData(int blockIndex) {
  DrawData& block = Prepare(blockIndex);
  block.isStale = false;
  block.size = static_cast<int>(BlockOf(allMatrices.Values(), blockIndex).size());
  if (block.size == 0) return block.properties.Clear();
  for (const auto& [propertyID, set] : allDatas)
    block.properties.SetVectorArray(propertyID, BlockOf(set.Values(), blockIndex));
}

void InstancingDrawer::Draw(CommandBuffer& cmd, Mesh& mesh, const Material& material) {
  for (int index = 0; index < std::ssize(allDrawDatas); ++index) {
    DrawData& block = allDrawDatas[index];
    // The index is inside the list, so Prepare does not resize it in there and `block` stays a
    // valid reference.
    if (block.isStale) UpdateDrawData(index);
    if (block.size > 0)
      cmd.DrawMeshInstanced(mesh, 0, material, 0, BlockOf(allMatrices.Values(), index), block.properties);
  }
}

}  // namespace XApp
