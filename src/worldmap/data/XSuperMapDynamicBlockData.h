#pragma once

#include <unordered_map>
#include <vector>

#include "engine/scene/Asset.h"
#include "worldmap/data/XSuperMapDefine.h"

namespace XFrameWork::SuperMap {

enum class BlockPosType { Absolute, Relative };
enum class BlockPointConnect { None, Quad, Line };

// An outline that the scripts can stamp into the block bitmap and take out again.
struct XSuperMapBlockData {
  static void Describe(Engine::Class<XSuperMapBlockData>& c);

  bool IsUsable() const {
    if (PointType == BlockPointConnect::Quad) return PointArray.size() == 4;
    return PointType != BlockPointConnect::None && PointArray.size() >= 2;
  }

  int32_t BlockId = 0;
  std::vector<Vector2> PointArray;
  BlockPosType PosType = BlockPosType::Absolute;
  BlockPointConnect PointType = BlockPointConnect::None;
};

// A map's "Scriptable/DynamicBlock.asset".
class XSuperMapDynamicBlockData : public Engine::Asset {
 public:
  static void Describe(Engine::Class<XSuperMapDynamicBlockData, Engine::Asset>& c);

  // The first record of that id, or null. The list must not change after the first lookup.
  const XSuperMapBlockData* operator[](int32_t blockId);

  std::vector<XSuperMapBlockData> BlockList;

 private:
  std::unordered_map<int32_t, const XSuperMapBlockData*> mBlockDict;
};

}  // namespace XFrameWork::SuperMap
