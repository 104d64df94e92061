#pragma once

#include <span>

#include "render/gpuinst/EntityHandle.h"
#include "render/gpuinst/GPUInstWorld.h"

namespace XFrameWork {

// All the entities of one render, spread over worlds of `batchSize`. Every world but the last is full.
class GPUInstGroup final : public GPUInstWorldBase {
 public:
  void Init(const Engine::Handle<XGPUInstConfig>& config) override;
  void Update() override;
  void Reset() override;
  void Uninit() override;
  int Create() override;
  // An unknown entity is ignored.
  void Remove(int eid) override;
  void ExRemove(int) override {}
  void OnActive(bool active) override;

  // Null for an unknown entity; but a group of one world answers for any id. Good while the group lives.
  GPUInstWorld* GetWorld(int eid) const;
  EntityHandle* GetEntityHandle(int eid) const;
  // The same in all its worlds. An unknown name is logged, and gives -1.
  int PropToIndex(const std::string& propName) const;

  int EntityCount() const { return mEntityCount; }
  int WorldCount() const { return mWorldCount; }

 private:
  std::span<const std::unique_ptr<GPUInstWorld>> WorldsInUse() const;
  // -1 when GetWorld has no answer.
  int WorldIndexOf(int eid) const;
  int RecordedWorldOf(int eid) const;
  void ForgetWorlds();
  void AddWorld();
  void FillHoleFromTail(int worldIndex, int eid);
  void DropEmptyTail();

  int mWorldCount = 0;
  // Those from mWorldCount on are empty, and kept for reuse.
  std::vector<std::unique_ptr<GPUInstWorld>> mWorldGroup;
  std::vector<std::unique_ptr<EntityHandle>> mEntityHandle;
  int mEntityCount = 0;
  // By entity id, which the pool keeps small; -1 for the ids of others. Every setter passes through it.
  std::vector<int> mEidWorldMap;
};

}  // namespace XFrameWork
