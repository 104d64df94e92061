#pragma once

#include <memory>
#include <span>

#include "worldmap/data/XSuperMapDefine.h"

namespace XFrameWork::SuperMap {

// One debug shape.
struct XSuperMapRectGizmosData {
  XSuperMapRectGizmosData(int32_t ownerId, const Engine::Rect& area) : id(ownerId) { SetRect(area); }
  // From the first four points, in edit coordinates.
  XSuperMapRectGizmosData(int32_t ownerId, std::span<const Vector3> pointArr);

  void SetRect(const Engine::Rect& area);

  int32_t id;
  // Empty for a quad.
  Engine::Rect rect;
  Color color;
  float offsetY = -4;
  // In scene coordinates.
  Vector3 p1, p2, p3, p4, center;

 private:
  void SetCorners(std::span<const Vector3> corners);
};

using GizmosDataPtr = std::shared_ptr<XSuperMapRectGizmosData>;

}  // namespace XFrameWork::SuperMap
