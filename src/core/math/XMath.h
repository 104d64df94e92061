#pragma once

#include "engine/math/Vector.h"
#include "engine/reflect/ClassInfo.h"

namespace XFrameWork {

class XMath {
 public:
  static void Describe(Engine::Class<XMath>& c);

  // Rounds the float's exact value to 0 to 15 decimals, halves away from zero.
  static float Float45dot(float f, int dotCnt);
  // A RangeError when the line is parallel to the plane.
  static Engine::Vector3 CalPlaneLineIntersectPoint(Engine::Vector3 planeNormal, Engine::Vector3 planePoint,
                                                    Engine::Vector3 lineDirection, Engine::Vector3 linePoint);
};

}  // namespace XFrameWork
