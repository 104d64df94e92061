#pragma once

#include <unordered_map>

#include "engine/base/ObjectPool.h"
#include "worldmap/modules/XSuperMapBaseModule.h"
#include "worldmap/modules/XSuperMapEventData.h"

namespace XFrameWork::SuperMap {

class XSuperMapGridEntity;

// Keeps the live entities by their ids. The layer of an entity's resource decides its kind and its pool.
class XSuperMapEntityMgr : public XSuperMapBaseModule {
 public:
  XSuperMapEntityMgr();

  // Adding an id that is live, and removing one that is not, both do nothing.
  void CreateEntity(const EntityDataPtr& data, const Handle<Transform>& root);
  void RemoveEntity(const XSuperMapEntityData& data);
  // The same for the record of an event, for whoever subscribes them.
  void OnEntityCreate(const XSuperMapEventData* e);
  void OnEntityRemove(const XSuperMapEventData* e);

  // Made on first use.
  Handle<XSuperMapGridEntity> GetGridEntity();

  template <class T>
  void GatherEntity(std::vector<std::shared_ptr<T>>& gatherList) const {
    for (const auto& [eid, live] : mEntityDict) {
      if (auto entity = std::dynamic_pointer_cast<T>(live.entity)) gatherList.push_back(std::move(entity));
    }
  }
  template <class T>
  std::shared_ptr<T> GetEntity(int32_t eid) const {
    const auto found = mEntityDict.find(eid);
    return found == mEntityDict.end() ? nullptr : std::dynamic_pointer_cast<T>(found->second.entity);
  }

 private:
  using Pool = Engine::ObjectPool<std::shared_ptr<ISuperMapEntity>>;
  struct LiveEntity {
    std::shared_ptr<ISuperMapEntity> entity;
    // Null for an object entity.
    Pool* pool;
  };

  void OnInit() override {}
  void OnUninit() override;
  Pool* PoolOf(XSuperMapLayerType layer);

  Pool mEntityBGPool;
  Pool mEntityDCPool;
  Pool mEntityBGCPool;
  Pool mEntityRectPool;
  Pool mTerrainPool;
  std::unordered_map<int32_t, LiveEntity> mEntityDict;
  Handle<XSuperMapGridEntity> mGridEntity;
};

}  // namespace XFrameWork::SuperMap
