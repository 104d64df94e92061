/*
 * Turns an entity id and a container index into one value in the world's containers, and reads or
 * writes it in place. Reads pass through FindTransform and writes through Edit, which both look up
 * the entity's current pid on each call, so nothing here goes stale when a removal moves entities
 * about. A write changes only the stored value and the dirty flags; the world's systems act on it
 * when they next update.
 */
#include "render/gpuinst/EntityHandle.h"

#include "core/log/XLog.h"
#include "render/gpuinst/GPUInstWorld.h"

namespace XFrameWork {

using namespace Engine;

namespace {

constexpr float kUnitsPerPixel = 0.01f;

[[noreturn]] void ThrowWrongContainer(const GPUInstWorld& world, int propIndex) {
  throw ArgumentError("propIndex", world.ErrorLine(Concat("has no container for this value at ", propIndex)));
}

template <class T>
ComponentContainer<T>& ContainerAt(const GPUInstWorld& world, int propIndex) {
  ComponentContainer<T>* container = world.GetContainer<T>(propIndex);
  if (!container) ThrowWrongContainer(world, propIndex);
  return *container;
}

}  // namespace

// The entity is looked up first, so an unknown one gives null even if the index is wrong too.
const TransformComponent* EntityHandle::FindTransform(int eid, int propIndex) const {
  const int pid = mWorld.EidToPid(eid);
  return pid < 0 ? nullptr : &ContainerAt<TransformComponent>(mWorld, propIndex).Get(pid);
}

// Both flags are needed: without the world's, its Update returns before any system runs. The
// pointer is for immediate use, since the next Regist may move the array.
template <class T>
T* EntityHandle::Edit(int eid, int propIndex) {
  const int pid = mWorld.EidToPid(eid);
  if (pid < 0) return nullptr;
  ComponentContainer<T>& container = ContainerAt<T>(mWorld, propIndex);
  container.SetDirty();
  mWorld.SetDirty();
  return &container.Get(pid);
}

Vector3 EntityHandle::GetPosition(int eid, int propIndex) const {
  const TransformComponent* transform = FindTransform(eid, propIndex);
  return transform ? transform->position : Vector3();
}

Vector3 EntityHandle::GetScale(int eid, int propIndex) const {
  const TransformComponent* transform = FindTransform(eid, propIndex);
  return transform ? transform->scale : Vector3();
}

Quaternion EntityHandle::GetRotation(int eid, int propIndex) const {
  const TransformComponent* transform = FindTransform(eid, propIndex);
  // The w part comes first, so this is no rotation.
  return transform ? transform->rotation : Quaternion(1, 0, 0, 0);
}

void EntityHandle::SetPosition(int eid, int propIndex, Vector3 pos) {
  if (auto* entry = Edit<TransformComponent>(eid, propIndex)) TransformHandler::SetPosition(*entry, pos);
}

void EntityHandle::SetScale(int eid, int propIndex, Vector3 scale) {
  if (auto* entry = Edit<TransformComponent>(eid, propIndex)) TransformHandler::SetScale(*entry, scale);
}

void EntityHandle::SetRotation(int eid, int propIndex, Quaternion rotation) {
  if (auto* entry = Edit<TransformComponent>(eid, propIndex)) TransformHandler::SetRotation(*entry, rotation);
}

void EntityHandle::SetTransform(int eid, int propIndex, Vector3 pos, Quaternion rot, Vector3 scale) {
  if (auto* entry = Edit<TransformComponent>(eid, propIndex))
    TransformHandler::SetTransform(*entry, pos, rot, scale);
}

// The component is replaced as a whole, which also puts its dirty flag back to the default, true.
// A sprite of 64 by 128 pixels gets a quad scale of (0.64, 1.28, 1).
void EntityHandle::SetSprite(int eid, int propIndex, const std::string& name) {
  // This also guards the dereference of Edit below, which would be null for an unknown entity.
  if (mWorld.EidToPid(eid) < 0) return;
  const Handle<XGPUInstAtlas>& atlas = mWorld.Config->atlas;
  if (!atlas) throw InvalidOperationError(mWorld.ErrorLine("atlas not setting"));
  const SpriteData* sprite = (*atlas)[name];
  // Leaves before Edit, so a failed lookup marks nothing as dirty.
  if (!sprite) return XLog::LogError(mWorld.ErrorLine("sprite:[" + name + "] not found"));
  *Edit<SpriteComponent>(eid, propIndex) = {
      .uvs = sprite->uv, .quadScale = {Vector2(sprite->width, sprite->height) * kUnitsPerPixel, 1}};
}

void EntityHandle::SetFloat(int eid, int propIndex, float value) {
  if (auto* entry = Edit<float>(eid, propIndex)) *entry = value;
}

void EntityHandle::SetVector4(int eid, int propIndex, Vector4 value) {
  if (auto* entry = Edit<Vector4>(eid, propIndex)) *entry = value;
}

}  // namespace XFrameWork
