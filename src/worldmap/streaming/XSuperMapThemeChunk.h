#pragma once

#include "worldmap/streaming/XSuperMapBaseChunk.h"

namespace XFrameWork::SuperMap {

// A chunk of the Tile or the BGConnect layer. It tells the map when the view's centre enters its theme.
class XSuperMapThemeChunk final : public XSuperMapBaseChunk {
 private:
  void LoadFile() override { LoadAs<XSuperMapThemeChunkData, &XSuperMapThemeChunkData::EntityArray>(); }
  void RunPass(const Engine::Rect& viewRect) override;
  void CheckThemeChunkMoveEnter() const;
};

}  // namespace XFrameWork::SuperMap
