#pragma once

#include <unordered_set>

#include "worldmap/streaming/XSuperMapBaseChunk.h"

namespace XFrameWork::SuperMap {

// The general kind of chunk, whose entities also come and go with the level of detail and the clip test.
class XSuperMapChunk final : public XSuperMapBaseChunk {
 public:
  // True hides the entity. It holds until the chunk exits.
  using ClipFunc = std::function<bool(const XSuperMapEntityData&)>;

  void SetClipFunc(ClipFunc clipFunc) { mClipFunc = std::move(clipFunc); }
  void Exit() override;

 private:
  void LoadFile() override { LoadAs<XSuperMapChunkData, &XSuperMapChunkData::EntityArray>(); }
  void RunPass(const Engine::Rect& viewRect) override;
  bool BelongsInView(const XSuperMapEntityData& entity, const Engine::Rect& viewRect) const;

  // The ids of the entities in view.
  std::unordered_set<int32_t> mViewLookTable;
  ClipFunc mClipFunc;
};

}  // namespace XFrameWork::SuperMap
