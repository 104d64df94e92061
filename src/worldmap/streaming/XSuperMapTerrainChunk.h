#pragma once

#include "worldmap/streaming/XSuperMapBaseChunk.h"

namespace XFrameWork::SuperMap {

// A chunk of the Terrain layer. It does nothing while it lies wholly inside the view.
class XSuperMapTerrainChunk final : public XSuperMapBaseChunk {
 public:
  void Exit() override;

 private:
  void LoadFile() override { LoadAs<XSuperMapTerrainChunkData, &XSuperMapTerrainChunkData::TerrainArray>(); }
  void RunPass(const Engine::Rect& viewRect) override;

  // Whether the last pass found it wholly inside.
  bool mIsFullRecast = false;
};

}  // namespace XFrameWork::SuperMap
