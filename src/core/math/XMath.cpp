/*
 * Offers scripts two stateless helpers, decimal rounding and the intersection of a line with a
 * plane.
 */
#include "core/math/XMath.h"

#include "engine/script/Class.h"

namespace XFrameWork {

using namespace Engine;

float XMath::Float45dot(float f, int dotCnt) {
  if (dotCnt < 0 || dotCnt > 15)
    throw RangeError(Concat("the number of decimals must be from 0 to 15, got ", dotCnt));
  const double scale = std::pow(10.0, dotCnt);
  // Scaled in double: 2.25 to one decimal becomes 22.5, then 23, then 2.3.
  return std::round(f * scale) / scale;
}

Vector3 XMath::CalPlaneLineIntersectPoint(Vector3 planeNormal, Vector3 planePoint, Vector3 lineDirection,
                                          Vector3 linePoint) {
  const float approach = glm::dot(planeNormal, lineDirection);
  if (approach == 0) throw RangeError("直线与平面平行，无交点");
  // The quotient counts steps of lineDirection, which need not have unit length. For the plane y =
  // 0 with normal (0, 1, 0), a line from y = 10 with direction (0, -2, 0) takes -10 / -2 = 5
  // steps.
  return linePoint + lineDirection * (glm::dot(planeNormal, planePoint - linePoint) / approach);
}

void XMath::Describe(Class<XMath>& c) {
  c.Publish("XFrameWork.XMath");
  c.Method<&XMath::Float45dot>("Float45dot");
  c.Method<&XMath::CalPlaneLineIntersectPoint>("CalPlaneLineIntersectPoint");
}
ENGINE_CLASS(XMath);

}  // namespace XFrameWork
