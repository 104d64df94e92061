/*
 * Turns a rectangle or four given points into the corners and centre of a debug shape. Both ways
 * end in SetCorners, which applies the height offset and then the scene conversion.
 */
#include "worldmap/gizmos/XSuperMapRectGizmosData.h"

#include "worldmap/XSuperMapHelper.h"

namespace XFrameWork::SuperMap {

XSuperMapRectGizmosData::XSuperMapRectGizmosData(int32_t ownerId, std::span<const Vector3> pointArr)
    : id(ownerId) {
  SetCorners(pointArr);
}

void XSuperMapRectGizmosData::SetRect(const Engine::Rect& area) {
  rect = area;
  const Vector3 corners[] = {
      {rect.x, 0, rect.y}, {rect.XMax(), 0, rect.y}, {rect.XMax(), 0, rect.YMax()}, {rect.x, 0, rect.YMax()}};
  SetCorners(corners);
}

void XSuperMapRectGizmosData::SetCorners(std::span<const Vector3> corners) {
  int index = 0;
  for (Vector3* corner : {&p1, &p2, &p3, &p4})
    *corner = XSuperMapHelper::CorrectScenePos(Engine::At(corners, index++) + Vector3(0, offsetY, 0));
  // Half of each edge that leaves p1: with p1 at (0, 0), p2 at (4, 0) and p4 at (0, 2) on the
  // ground the centre is (2, 1). p3 plays no part.
  center = p1 + (p2 - p1) * 0.5f + (p4 - p1) * 0.5f;
}

}  // namespace XFrameWork::SuperMap
