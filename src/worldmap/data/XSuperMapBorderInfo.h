#pragma once

#include <vector>

#include "worldmap/data/XSuperMapDefine.h"

namespace XFrameWork::SuperMap {

// The points of one id make a line, in the order of their indexes. A loop repeats its first point last.
struct BorderMeshPointData {
  static void Describe(Engine::Class<BorderMeshPointData>& c);

  // Also the region whose colour the line takes.
  int32_t id = 0;
  int32_t index = 0;
  Vector3 position;
};

struct XSuperMapBorderChunk {
  static void Describe(Engine::Class<XSuperMapBorderChunk>& c);

  bool IsOverlay(const Engine::Rect& rect) const {
    return rect.x < right && left < rect.XMax() && rect.y < top && bottom < rect.YMax();
  }

  int32_t chunkId = 0;
  float top = 0;
  float left = 0;
  float right = 0;
  float bottom = 0;
  std::vector<BorderMeshPointData> pointDatas;
};

// The root of a map's "Border/BorderData.bytes".
struct XSuperMapBorderInfo {
  static void Describe(Engine::Class<XSuperMapBorderInfo>& c);

  int32_t row = 0;
  int32_t col = 0;
  int32_t chunkSize = 0;
  float borderWidth = 0;
  std::vector<XSuperMapBorderChunk> chunks;
};

}  // namespace XFrameWork::SuperMap
