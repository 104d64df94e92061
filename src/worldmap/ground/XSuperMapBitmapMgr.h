#pragma once

#include <bitset>
#include <optional>

#include "engine/assets/TextAsset.h"
#include "worldmap/bitmap/XBitmapReader.h"
#include "worldmap/bitmap/XBitmapWriter.h"
#include "worldmap/data/XSuperMapDynamicBlockData.h"
#include "worldmap/modules/XSuperMapBaseModule.h"

namespace XFrameWork::SuperMap {

// Answers from the map's region and block bitmaps, and stamps dynamic blocks into the latter. Positions are
// in edit coordinates unless said otherwise. A bitmap that is missing, faulty or still loading has no cells.
class XSuperMapBitmapMgr : public XSuperMapBaseModule {
 public:
  // -1 outside the bitmap.
  int32_t GetRegionId(float x, float z) const;
  // A cell of exactly 1 blocks; so do the parts of a free cell that lie between blocked neighbours.
  bool CheckBlock(float x, float z) const;

  // Both write only the outline. Removing also clears the cells that the file had set, which opens a gate.
  void SetupDynamicBlock(int32_t blockId, float x, float z) { ModifyBlock(blockId, {x, z}, 1); }
  void RemoveDynamicBlock(int32_t blockId, float x, float z) { ModifyBlock(blockId, {x, z}, 0); }

  // In scene coordinates. For a unit on blocked ground or inside the block's quad, whose points must run
  // clockwise: the place one cell beyond the nearest corner, with y = 0. Otherwise NotStuck(pos).
  Vector3 CheckStuckInBlock(int32_t blockId, Vector3 pos, Vector3 dir) const;
  static Vector3 NotStuck(Vector3 pos) { return {pos.x, -1, pos.z}; }

  static void Error(std::string text);

 private:
  enum LoadMark { Region, Block, DynamicBlock, Max };

  void OnInit() override;
  void OnRegionLoad(const Handle<Engine::TextAsset>& file);
  void OnBlockLoad(const Handle<Engine::TextAsset>& file);
  void OnDynamicBlockLoad(const Handle<XSuperMapDynamicBlockData>& asset);
  void CheckLoadFinish(LoadMark answered);

  // Null unless the record is there and usable.
  const XSuperMapBlockData* GetBlockData(int32_t blockId) const;
  void ModifyBlock(int32_t blockId, Vector2 position, int64_t value);
  void WriteLine(Vector2 from, Vector2 to, int64_t value);
  Vector3 GenBlockPopPos(Vector3 scenePos, Vector2 point, const XSuperMapBlockData& blockData) const;

  // Over the reader's own buffer, when there are dynamic blocks to write.
  std::optional<Bitmap::XBitmapWriter> mBlockWriter;
  std::optional<Bitmap::XBitmapReader> mBlockReader;
  std::optional<Bitmap::XBitmapReader> mRegionReader;
  Handle<XSuperMapDynamicBlockData> mDynamicBlockData;
  std::bitset<Max> mLoadMark;
};

}  // namespace XFrameWork::SuperMap
