/*
 * Creates and removes the map's entities, and tells listeners of both. A record's resource gives
 * its layer, the layer picks the pool, and the live entity is kept under its id together with that
 * pool, so removal needs no second lookup of the resource. Object entities have no pool: they are
 * made anew and destroyed on removal.
 */
#include "worldmap/entities/XSuperMapEntityMgr.h"

#include <fmt/format.h>

#include "engine/base/Log.h"
#include "worldmap/entities/XSuperMapBGCEntity.h"
#include "worldmap/entities/XSuperMapECS_DCEntity.h"
#include "worldmap/entities/XSuperMapGridEntity.h"
#include "worldmap/entities/XSuperMapObjectEntity.h"
#include "worldmap/entities/XSuperMapRectEntity.h"
#include "worldmap/entities/XSuperMapTerrainEntity.h"

namespace XFrameWork::SuperMap {
namespace {

using Entity = std::shared_ptr<ISuperMapEntity>;

// Makes a pool whose entities are all of one kind but are handled through the interface. The pool
// gets Release and Destroy as its callbacks, so both must work on any kind that is pooled.
template <class Kind>
Engine::ObjectPool<Entity> NewPool(size_t capacity, size_t maxIdle) {
  return {[] { return std::make_shared<Kind>(); }, capacity, maxIdle, &ISuperMapEntity::Release,
          &ISuperMapEntity::Destroy};
}

}  // namespace

XSuperMapEntityMgr::XSuperMapEntityMgr()
    : mEntityBGPool(NewPool<XSuperMapBGEntity>(10, 100)),
      mEntityDCPool(NewPool<XSuperMapECS_DCEntity>(30, 100)),
      mEntityBGCPool(NewPool<XSuperMapBGCEntity>(4, 8)),
      mEntityRectPool(NewPool<XSuperMapRectEntity>(30, 100)),
      mTerrainPool(NewPool<XSuperMapTerrainEntity>(4, 8)) {}

XSuperMapEntityMgr::Pool* XSuperMapEntityMgr::PoolOf(XSuperMapLayerType layer) {
  switch (layer) {
    case XSuperMapLayerType::BackGround: return &mEntityBGPool;
    case XSuperMapLayerType::Decoration: return &mEntityDCPool;
    case XSuperMapLayerType::Object: return nullptr;
    case XSuperMapLayerType::Terrain: return &mTerrainPool;
    case XSuperMapLayerType::BGConnect: return &mEntityBGCPool;
    // Layers without a case of their own are shown as rect entities.
    default: return &mEntityRectPool;
  }
}

void XSuperMapEntityMgr::CreateEntity(const EntityDataPtr& data, const Handle<Transform>& root) {
  if (mEntityDict.contains(data->Eid)) return;
  const ResDataPtr resData = XSuperMapHelper::GetResData(data->ResId);
  // Checked before the pool is asked, so an unknown resource takes no entity out of it.
  if (!resData) return Engine::Log::Error(fmt::format("MapEntity resId:[{0}] not found!", data->ResId));

  Pool* const pool = PoolOf(resData->Layer);
  const Entity entity = pool ? pool->Get() : std::make_shared<XSuperMapObjectEntity>();
  // Entered before Init, so that code which Init sets off can already find the entity, and a
  // repeated create for the same id is ignored.
  mEntityDict.emplace(data->Eid, LiveEntity{entity, pool});
  entity->Init(data, root);
  // Sent after Init, so listeners get an entity that is set up; the decoration scaler relies on
  // this event to size new ones.
  if (!IsReleased()) XSuperMapHelper::Send(XSuperMapEventType::OnEntityCreate, entity);
}

void XSuperMapEntityMgr::RemoveEntity(const XSuperMapEntityData& data) {
  // Taking the entry out first means that a nested removal of the same id finds nothing. The
  // extracted node keeps the entity alive to the end of the call, so the event can still carry it,
  // though it has been released or destroyed by then.
  const auto entry = mEntityDict.extract(data.Eid);
  if (!entry) return;
  const auto& [entity, pool] = entry.mapped();
  pool ? pool->Release(entity) : entity->Destroy();
  XSuperMapHelper::Send(XSuperMapEventType::OnEntityRemove, entity);
}

void XSuperMapEntityMgr::OnEntityCreate(const XSuperMapEventData* e) {
  const auto data = e ? e->Value<const XSuperMapEntityData>() : nullptr;
  if (data && XSuperMap::Current) CreateEntity(data, XSuperMap::Current->transform);
}

void XSuperMapEntityMgr::OnEntityRemove(const XSuperMapEventData* e) {
  if (const auto data = e ? e->Value<const XSuperMapEntityData>() : nullptr) RemoveEntity(*data);
}

Handle<XSuperMapGridEntity> XSuperMapEntityMgr::GetGridEntity() {
  if (!mGridEntity) {
    XSuperMap& map = Engine::Require(XSuperMap::Current, "the current map");
    mGridEntity = map.Adopt(SceneObject::New("GridEntity"))->AddComponent<XSuperMapGridEntity>();
    // The grid's Init ignores its record, so null will do.
    mGridEntity->Init(nullptr, map.transform);
  }
  return mGridEntity;
}

// The other entities go with the map's scene objects. A decoration would stay in its group, and be drawn, for
// as long as anyone else keeps instancing running.
void XSuperMapEntityMgr::OnUninit() {
  for (const auto& [eid, live] : mEntityDict) {
    if (live.pool == &mEntityDCPool) live.entity->Release();
  }
}

}  // namespace XFrameWork::SuperMap
