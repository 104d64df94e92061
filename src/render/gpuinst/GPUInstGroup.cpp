/*
 * Spreads entities over worlds of a fixed batch size and keeps every world but the last full.
 * Create therefore finds its world by a division, and Remove fills a hole in an earlier world with
 * the last entity of the last one. mEidWorldMap records where each entity lives and has to follow
 * every such move. Worlds that run empty are reset and stay in the list, where AddWorld picks them
 * up again.
 */
#include "render/gpuinst/GPUInstGroup.h"

namespace XFrameWork {

using namespace Engine;

namespace {

void CheckExchangeable(ComponentType type) {
  if (type != ComponentType::PROP_BLOCK && type <= ComponentType::TRANSFORM_MATRIX) return;
  throw NotSupportedError(fmt::format("unsupport com [{0}] in world tail component exchange", ToText(type)));
}

}  // namespace

void GPUInstGroup::Init(const Handle<XGPUInstConfig>& config) {
  Config = config;
  AddWorld();
}

void GPUInstGroup::Update() {
  for (const auto& world : WorldsInUse()) world->Update();
}

void GPUInstGroup::Reset() {
  GPUInstWorldBase::Reset();
  for (const auto& world : WorldsInUse()) world->Reset();
  ForgetWorlds();
}

void GPUInstGroup::Uninit() {
  for (const auto& world : WorldsInUse()) world->Uninit();
  ForgetWorlds();
}

void GPUInstGroup::ForgetWorlds() {
  mWorldCount = mEntityCount = 0;
  mEidWorldMap.clear();
}

void GPUInstGroup::OnActive(bool active) {
  for (const auto& world : WorldsInUse()) world->SetActive(active);
}

int GPUInstGroup::Create() {
  // With 250 entities and batches of 100 this is world 2; with 200 it is also 2, which may have to
  // be added first.
  const int worldIndex = EntityCount() / Config->batchSize;
  if (worldIndex >= mWorldCount) AddWorld();
  const int eid = mWorldGroup[worldIndex]->Create();
  if (eid >= std::ssize(mEidWorldMap)) mEidWorldMap.resize(eid + 1, -1);
  mEidWorldMap[eid] = worldIndex;
  ++mEntityCount;
  return eid;
}

void GPUInstGroup::AddWorld() {
  // A new world and its handle are pushed together, so one index serves both lists. The handle
  // refers to the world itself, which stays put when the list grows.
  if (mWorldCount == std::ssize(mWorldGroup)) {
    auto world = std::make_unique<GPUInstWorld>();
    world->Init(Config);
    mEntityHandle.push_back(std::make_unique<EntityHandle>(*world));
    mWorldGroup.push_back(std::move(world));
  }
  ++mWorldCount;
}

void GPUInstGroup::Remove(int eid) {
  const int worldIndex = RecordedWorldOf(eid);
  if (worldIndex < 0) return;
  mEidWorldMap[eid] = -1;
  --mEntityCount;
  // The last world may shrink, so it closes the gap by itself.
  if (worldIndex == mWorldCount - 1) {
    mWorldGroup[worldIndex]->Remove(eid);
  } else {
    FillHoleFromTail(worldIndex, eid);
  }
  DropEmptyTail();
}

// With 250 entities in batches of 100, a removal from world 0 brings in the entity at pid 49 of
// world 2. The removed id is released by ReplaceEid, while the moved one lives on under its new
// pid.
void GPUInstGroup::FillHoleFromTail(int worldIndex, int eid) {
  GPUInstWorld& world = *mWorldGroup[worldIndex];
  GPUInstWorld& tail = *WorldsInUse().back();
  const int movedEid = tail.EntityList.back().eid;
  const int tailPid = tail.EidToPid(movedEid);
  const int pid = world.ReplaceEid(eid, movedEid);
  // Every container becomes dirty, so that the systems see a change that the entity still had pending.
  for (size_t index = 0; index < world.ContainerList.size(); ++index) {
    IComponentContainer& container = *world.ContainerList[index];
    CheckExchangeable(container.Type());
    container.CopyEntry(pid, *At(tail.ContainerList, index), tailPid);
  }
  world.SetDirty();
  tail.ExRemove(movedEid);
  mEidWorldMap[movedEid] = worldIndex;
}

void GPUInstGroup::DropEmptyTail() {
  // The first world stays in use even when it is empty.
  if (mWorldCount > 1 && WorldsInUse().back()->EntityList.empty()) mWorldGroup[--mWorldCount]->Reset();
}

GPUInstWorld* GPUInstGroup::GetWorld(int eid) const {
  const int index = WorldIndexOf(eid);
  return index < 0 ? nullptr : mWorldGroup[index].get();
}

EntityHandle* GPUInstGroup::GetEntityHandle(int eid) const {
  const int index = WorldIndexOf(eid);
  return index < 0 ? nullptr : mEntityHandle[index].get();
}

int GPUInstGroup::PropToIndex(const std::string& propName) const {
  return At(mWorldGroup, 0)->PropToIndex(propName);
}

std::span<const std::unique_ptr<GPUInstWorld>> GPUInstGroup::WorldsInUse() const {
  return std::span(mWorldGroup).first(mWorldCount);
}

// With a single world the map is not asked, and an unknown id is left for the world to report.
int GPUInstGroup::WorldIndexOf(int eid) const { return mWorldCount == 1 ? 0 : RecordedWorldOf(eid); }

int GPUInstGroup::RecordedWorldOf(int eid) const {
  return eid >= 0 && eid < std::ssize(mEidWorldMap) ? mEidWorldMap[eid] : -1;
}

}  // namespace XFrameWork
