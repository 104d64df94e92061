/*
 * Registers the dynamic block records for storage, and finds one by its id through an index that
 * the first lookup builds.
 */
#include "worldmap/data/XSuperMapDynamicBlockData.h"

#include "engine/script/Class.h"

namespace XFrameWork::SuperMap {

using Engine::Stored;

const XSuperMapBlockData* XSuperMapDynamicBlockData::operator[](int32_t blockId) {
  if (mBlockDict.empty()) {
    // The index points into BlockList, so a list that grew later could leave it dangling.
    // try_emplace keeps the earlier entry: with ids 7, 3, 7 a lookup of 7 gives the first record.
    for (const XSuperMapBlockData& block : BlockList) mBlockDict.try_emplace(block.BlockId, &block);
  }
  const auto found = mBlockDict.find(blockId);
  return found == mBlockDict.end() ? nullptr : found->second;
}

ENGINE_ENUM(BlockPosType, "", Absolute, Relative);
ENGINE_ENUM(BlockPointConnect, "", None, Quad, Line);

void XSuperMapBlockData::Describe(Engine::Class<XSuperMapBlockData>& c) {
  c.Field<&XSuperMapBlockData::BlockId>("BlockId", Stored);
  c.Field<&XSuperMapBlockData::PointArray>("PointArray", Stored);
  c.Field<&XSuperMapBlockData::PosType>("PosType", Stored);
  c.Field<&XSuperMapBlockData::PointType>("PointType", Stored);
}
ENGINE_CLASS(XSuperMapBlockData);

void XSuperMapDynamicBlockData::Describe(Engine::Class<XSuperMapDynamicBlockData, Engine::Asset>& c) {
  c.Field<&XSuperMapDynamicBlockData::BlockList>("BlockList", Stored);
}
ENGINE_CLASS(XSuperMapDynamicBlockData);

}  // namespace XFrameWork::SuperMap
