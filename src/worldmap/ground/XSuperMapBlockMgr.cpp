/*
 * Keeps the block entities that are on the map, by entity id, and tells whether a position lies in
 * one of them. The dictionary is filled and emptied only by the add and remove events that OnInit
 * listens to, so blocks added before that are not known here. CheckBlock tests the blocks one by
 * one until one matches.
 */
#include "worldmap/ground/XSuperMapBlockMgr.h"

#include <fmt/format.h>

#include "core/objects/ZeltoExtensions.h"
#include "engine/base/Log.h"
#include "worldmap/XSuperMapHelper.h"

namespace XFrameWork::SuperMap {

void XSuperMapBlockMgr::OnInit() {
  XSuperMapHelper::Listen(XSuperMapEventType::OnBlockAdd, Engine::Bind<&XSuperMapBlockMgr::OnBlockAdd>(this));
  XSuperMapHelper::Listen(XSuperMapEventType::OnBlockRemove,
                          Engine::Bind<&XSuperMapBlockMgr::OnBlockRemove>(this));
}

void XSuperMapBlockMgr::OnBlockAdd(const XSuperMapEventData* e) {
  const auto block = e ? e->Value<const XSuperMapBlockEntityData>() : nullptr;
  // For an id that is already there try_emplace keeps the first block, and the new one is only
  // logged.
  if (block && !mBlockDict.try_emplace(block->Eid, block).second)
    Engine::Log::Error(fmt::format("block add exists [{0}]", block->Eid));
}

void XSuperMapBlockMgr::OnBlockRemove(const XSuperMapEventData* e) {
  if (const auto block = e ? e->Value<const XSuperMapEntityData>() : nullptr) mBlockDict.erase(block->Eid);
}

bool XSuperMapBlockMgr::CheckBlock(float x, float z) const {
  return std::ranges::any_of(mBlockDict, [&](const auto& entry) {
    const std::vector<Vector2>& p = entry.second->pointList;
    // Blocks with fewer than four points never match, and points after the fourth are not looked
    // at.
    return p.size() >= 4 && ZeltoExtensions::IsPositionInConvexQuad({x, 0, z}, p[0], p[1], p[2], p[3]);
  });
}

}  // namespace XFrameWork::SuperMap
