/*
 * Stores the entities of one batch as parallel arrays: EntityList and every container hold the
 * same entity at the same pid. Creation appends to all of them and removal moves the last entry
 * into the gap in all of them, while mEntityIndexMap leads from the lasting id to the changing
 * pid. Init builds the containers from the config and then the systems, which Update runs in order
 * when the world is dirty. A change that touches just one of the arrays would shift values to the
 * wrong entities.
 */
#include "render/gpuinst/GPUInstWorld.h"

#include "core/log/XLog.h"
#include "engine/base/OrderedMap.h"
#include "render/gpuinst/GPUInstGUID.h"
#include "render/gpuinst/RenderSystem.h"
#include "render/gpuinst/SpriteSystem.h"
#include "render/gpuinst/TransformSystem.h"

namespace XFrameWork {

using namespace Engine;

namespace {

// Infinitely far away, and of no size. TRS would make NaNs of it.
Matrix4 Nowhere() {
  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  Matrix4 matrix(0);
  matrix[3] = {kInfinity, kInfinity, kInfinity, 1};
  return matrix;
}

}  // namespace

void GPUInstWorld::Init(const Handle<XGPUInstConfig>& config) {
  Config = config;
  mConfigName = config->Name();
  if (config->atlas) config->atlas->Init();
  // The order depends on the config alone, so a container has the same index in each world of a
  // group. The group relies on this when it copies an entity between worlds by index, and when it
  // asks one world for the index of a name.
  AddDefaultContainers();
  for (const XGPUInstProp& prop : config->propArray) AddPropContainer(prop);

  // Updates run in this order, so a system finds what those before it wrote in the same pass.
  mSystemList.push_back(std::make_unique<SpriteSystem>());
  mSystemList.push_back(std::make_unique<TransformSystem>());
  mSystemList.push_back(std::make_unique<RenderSystem>());
  for (const auto& system : mSystemList) system->Init(*this);
}

template <class T>
void GPUInstWorld::AddContainer(const std::string& name, ComponentType type, T defaultValue) {
  AddContainer(std::make_shared<ComponentContainer<T>>(name, type, Config->initCapacity, defaultValue));
}

void GPUInstWorld::AddDefaultContainers() {
  AddContainer(XGPUInstDefine::PROP_TRANSFORM, ComponentType::TRANSFORM, TransformComponent());
  // The identity would place a new entity at the origin until its own matrix is worked out.
  AddContainer(XGPUInstDefine::PROP_WORLD_MATRIX, ComponentType::TRANSFORM_MATRIX, Nowhere());
  if (!Config->atlas) return;
  AddContainer(XGPUInstDefine::PROP_SPRITE, ComponentType::SPRITE, SpriteComponent());
  AddContainer(XGPUInstDefine::PROP_SPRIT01, ComponentType::PROP_SPRITE_UV01, Vector4(0));
  AddContainer(XGPUInstDefine::PROP_SPRIT23, ComponentType::PROP_SPRITE_UV23, Vector4(0));
}

void GPUInstWorld::AddPropContainer(const XGPUInstProp& prop) {
  switch (prop.type) {
    case GPUInstPropType::FLOAT: return AddContainer(prop.pname, ComponentType::PROP_FLOAT, 0.f);
    case GPUInstPropType::MATRIX: return AddContainer(prop.pname, ComponentType::PROP_MATRIX, Matrix4(1));
    case GPUInstPropType::VECTOR4: return AddContainer(prop.pname, ComponentType::PROP_VECTOR, Vector4(0));
    // Colours are kept as Vector4, which is why SetVector4 of the handle can write them.
    case GPUInstPropType::COLOR: return AddContainer(prop.pname, ComponentType::PROP_COLOR, Vector4(1));
  }
  // No container is added for such a property, so PropToIndex later gives -1 for its name.
  XLog::LogError(ErrorLine(fmt::format("unsupport GPUInstPropType [{0}]", ToText(prop.type))));
}

void GPUInstWorld::AddContainer(std::shared_ptr<IComponentContainer> container) {
  // The size before the push is the index that the container is about to get. A duplicate name
  // throws before either list has changed.
  if (!mPropIndexMap.emplace(container->Name(), ContainerList.size()).second)
    throw ArgumentError("container", ErrorLine("has two containers named " + container->Name()));
  // Has to come before the move below, which leaves the pointer empty. ContainerList is the owner.
  if (container->IsProperty()) PropContainerList.push_back(container.get());
  ContainerList.push_back(std::move(container));
}

void GPUInstWorld::Update() {
  if (!mDirty) return;
  for (const auto& system : mSystemList) system->Update();
}

void GPUInstWorld::Reset() {
  // A world that is dropped while paused must hear the next pause once it is reused.
  GPUInstWorldBase::Reset();
  Use();
  EntityList.clear();
  mEntityIndexMap.clear();
  for (const auto& container : ContainerList) container->Reset();
  for (const auto& system : mSystemList) system->Reset();
}

void GPUInstWorld::Uninit() {
  for (const auto& system : mSystemList) system->Uninit();
}

void GPUInstWorld::OnActive(bool active) {
  for (const auto& system : mSystemList) {
    if (auto* activable = dynamic_cast<IGPUInstActivable*>(system.get())) activable->OnSetActive(active);
  }
}

int GPUInstWorld::Create() {
  SetDirty();
  const int eid = GPUInstGUID::Query();
  // With three entities at 0 to 2 the new one gets 3, which must equal the count of every
  // container, or Regist throws.
  const int pid = static_cast<int>(EntityList.size());
  mEntityIndexMap[eid] = pid;
  EntityList.push_back({eid});
  for (const auto& container : ContainerList) container->Regist(pid);
  return eid;
}

void GPUInstWorld::Remove(int eid) {
  // An unknown id is not released, so it cannot enter the pool from here.
  if (TakeOut(eid)) GPUInstGUID::Release(eid);
}

bool GPUInstWorld::TakeOut(int eid) {
  const auto entry = mEntityIndexMap.extract(eid);
  if (!entry) return false;
  const int pid = entry.mapped();
  SetDirty();
  for (const auto& container : ContainerList) container->UnRegist(pid);
  ZeltoExtensions::FastRemove(EntityList, pid);
  // With five entities, removing pid 1 brings the one at pid 4 into its place, and its record must
  // follow. When the last one is removed nothing has moved, and pid equals the new size.
  if (pid < std::ssize(EntityList)) mEntityIndexMap[EntityList[pid].eid] = pid;
  return true;
}

// Gives the slot to another entity without moving anything, so the old values stay until the
// caller overwrites them at the returned pid. The old id is released here and must not be removed
// again.
int GPUInstWorld::ReplaceEid(int eid, int replaceEid) {
  const int pid = EidToPid(eid);
  if (pid < 0) return -1;
  mEntityIndexMap.erase(eid);
  mEntityIndexMap[replaceEid] = pid;
  EntityList[pid].eid = replaceEid;
  GPUInstGUID::Release(eid);
  return pid;
}

int GPUInstWorld::EidToPid(int eid) const {
  if (const int* pid = FindValue(mEntityIndexMap, eid)) return *pid;
  XLog::LogError(ErrorLine(fmt::format("eid[{0}] not exists in indexmap", eid)));
  return -1;
}

int GPUInstWorld::PropToIndex(const std::string& name) const {
  if (const int* index = FindValue(mPropIndexMap, name)) return *index;
  XLog::LogError(ErrorLine("name:[" + name + "] not exists in propmap"));
  return -1;
}

std::string GPUInstWorld::ErrorLine(std::string_view message) const {
  return Concat('[', mConfigName, "] ", message);
}

}  // namespace XFrameWork
