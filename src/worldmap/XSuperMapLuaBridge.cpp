/*
 * Publishes the map's functions to scripts as static methods that keep no state of their own. The
 * map calls look up a module of the current map or send the map an event, and do nothing or give a
 * neutral answer when there is none. The culling calls go to CullingGroupManager without asking
 * for a map. Describe binds the methods to their script names.
 */
#include "worldmap/XSuperMapLuaBridge.h"

#include "engine/base/Log.h"
#include "engine/script/Class.h"
#include "scene/culling/CullingGroupManager.h"
#include "worldmap/XSuperMapHelper.h"
#include "worldmap/border/XSuperMapBorderMgr.h"
#include "worldmap/entities/XSuperMapEntityMgr.h"
#include "worldmap/entities/XSuperMapGridEntity.h"
#include "worldmap/ground/XSuperMapBitmapMgr.h"
#include "worldmap/ground/XSuperMapBlockMgr.h"
#include "worldmap/streaming/XSuperMapClipMgr.h"

namespace XFrameWork::SuperMap {

int32_t XSuperMapLuaBridge::GetRegionId(float x, float z) {
  const auto bitmaps = XSuperMap::CurrentModule<XSuperMapBitmapMgr>();
  return bitmaps ? bitmaps->GetRegionId(x, z) : -1;
}

void XSuperMapLuaBridge::SetRegionColor(int32_t regionId, Color color) {
  if (const auto borders = XSuperMap::CurrentModule<XSuperMapBorderMgr>())
    borders->SetRegionColor(regionId, color);
}

void XSuperMapLuaBridge::SLGShowGrid(bool isShow) {
  if (const auto entities = XSuperMap::CurrentModule<XSuperMapEntityMgr>())
    entities->GetGridEntity()->Show(isShow);
}

void XSuperMapLuaBridge::OrthChange(float orthSize) {
  // Takes effect through XSuperMap::OnCamOrthChange, which ignores an unchanged value and
  // otherwise leaves the new view to the next step: 12 makes it 24 high.
  XSuperMapHelper::Send(XSuperMapEventType::OnCamOrthChange, orthSize);
}

// Replaces the last value set here and is added to the summary's own padding. The size is a total,
// so (10, 4) widens the area by 5 at the left and right and by 2 above and below.
void XSuperMapLuaBridge::SetAOIPaddingSize(float width, float height) {
  XSuperMapHelper::Send(XSuperMapEventType::OnAOIPaddingChange, Vector2(width, height));
}

void XSuperMapLuaBridge::SetBuildingArea(int32_t rectId, float x, float z, float width, float height) {
  // x and z are the rectangle's low corner, not its centre.
  if (const auto clips = XSuperMap::CurrentModule<XSuperMapClipMgr>())
    clips->AddClicRect(rectId, {x, z, width, height});
}

void XSuperMapLuaBridge::RemoveBuildingArea(int32_t rectId) {
  if (const auto clips = XSuperMap::CurrentModule<XSuperMapClipMgr>()) clips->RemoveClipRect(rectId);
}

bool XSuperMapLuaBridge::CheckBlock(float x, float z) {
  const auto bitmaps = XSuperMap::CurrentModule<XSuperMapBitmapMgr>();
  // Two sources can block a point, the bitmap and the block quads, and the second is asked only
  // when the first does not. Without a map nothing blocks.
  if (bitmaps && bitmaps->CheckBlock(x, z)) return true;
  const auto quads = XSuperMap::CurrentModule<XSuperMapBlockMgr>();
  return quads && quads->CheckBlock(x, z);
}

void XSuperMapLuaBridge::SetDynamicBlock(int32_t blockId, float x, float z) {
  if (const auto bitmaps = XSuperMap::CurrentModule<XSuperMapBitmapMgr>())
    bitmaps->SetupDynamicBlock(blockId, x, z);
}

void XSuperMapLuaBridge::RemoveDynamicBlock(int32_t blockId, float x, float z) {
  if (const auto bitmaps = XSuperMap::CurrentModule<XSuperMapBitmapMgr>())
    bitmaps->RemoveDynamicBlock(blockId, x, z);
}

Vector3 XSuperMapLuaBridge::CheckStuckInBlock(int32_t blockId, Vector3 pos, Vector3 dir) {
  const auto bitmaps = XSuperMap::CurrentModule<XSuperMapBitmapMgr>();
  // Without a map a script still gets a result of the usual form, made from the position it
  // passed.
  return bitmaps ? bitmaps->CheckStuckInBlock(blockId, pos, dir) : XSuperMapBitmapMgr::NotStuck(pos);
}

// The returned id is the one that RemoveStaticCulling takes, so a script has to keep it.
int32_t XSuperMapLuaBridge::AddStaticCulling(Vector3 position, float range,
                                             Engine::LuaFunction onStateChanged) {
  return CullingGroupManager::AddStatic(position, range,
                                        Engine::ToCallback<void(int32_t, bool)>(std::move(onStateChanged)));
}

void XSuperMapLuaBridge::RemoveStaticCulling(int32_t id) { CullingGroupManager::RemoveStatic(id); }
void XSuperMapLuaBridge::ClearCulling() { CullingGroupManager::Clear(); }
void XSuperMapLuaBridge::SetCullingActive(bool active) { CullingGroupManager::SetActive(active); }

void XSuperMapLuaBridge::ASSERT_AFTER_MAP_LOAD() {
  if (!XSuperMap::Current) return Engine::Log::Error("地图未初始化");
  if (!XSuperMap::Current->IsRunning) throw Engine::InvalidOperationError("地图暂停");
  if (!XSuperMap::Current->Summary) throw Engine::InvalidOperationError("地图加载中");
}

void XSuperMapLuaBridge::Describe(Engine::Class<XSuperMapLuaBridge>& c) {
  c.Publish("XFrameWork.SuperMap.XSuperMapLuaBridge");
  // Scripts find the methods by these strings, so a C++ method can be renamed as long as its
  // string stays.
  c.Method<&GetRegionId>("GetRegionId");
  c.Method<&SetRegionColor>("SetRegionColor");
  c.Method<&SLGShowGrid>("SLGShowGrid");
  c.Method<&OrthChange>("OrthChange");
  c.Method<&SetAOIPaddingSize>("SetAOIPaddingSize");
  c.Method<&SetBuildingArea>("SetBuildingArea");
  c.Method<&RemoveBuildingArea>("RemoveBuildingArea");
  c.Method<&CheckBlock>("CheckBlock");
  // A script may leave out x and z, which are then 0.
  c.Method<&SetDynamicBlock>("SetDynamicBlock", Engine::Defaults(0.f, 0.f));
  c.Method<&RemoveDynamicBlock>("RemoveDynamicBlock", Engine::Defaults(0.f, 0.f));
  c.Method<&CheckStuckInBlock>("CheckStuckInBlock");
  c.Method<&AddStaticCulling>("AddStaticCulling");
  c.Method<&RemoveStaticCulling>("RemoveStaticCulling");
  c.Method<&ClearCulling>("ClearCulling");
  c.Method<&SetCullingActive>("SetCullingActive");
}
ENGINE_CLASS(XSuperMapLuaBridge);

}  // namespace XFrameWork::SuperMap
