#pragma once

#include "worldmap/streaming/XSuperMapBaseChunk.h"

namespace XFrameWork::SuperMap {

// A chunk of the Block layer, whose entities are quads of blocked ground.
class XSuperMapBlockChunk final : public XSuperMapBaseChunk {
 public:
  void ShowGizmos() override {}

 private:
  void LoadFile() override { LoadAs<XSuperMapBlockChunkData, &XSuperMapBlockChunkData::BlockArray>(); }
  void RunPass(const Engine::Rect& viewRect) override {
    DropOutOfView(viewRect);
    AddNewInView(viewRect);
  }
};

}  // namespace XFrameWork::SuperMap
