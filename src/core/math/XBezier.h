#pragma once

#include <optional>
#include <vector>

#include "engine/math/Curve.h"
#include "engine/math/Vector.h"
#include "engine/reflect/ClassInfo.h"

namespace XFrameWork {

// A line, a quadratic or a cubic curve, by which of its control points are set. No parameter is clamped.
class XBezier {
 public:
  using Vector3 = Engine::Vector3;
  using Points = std::vector<Vector3>;

  // Marks a control point as unset, and the end of a walk.
  static inline Vector3 null_v{-99999, -99999, -99999};

  XBezier() = default;
  // `vertexCount` is the number of samples, and also the seconds that a walk takes.
  XBezier(Vector3 start, Vector3 end, float vertexCount);
  XBezier(Vector3 start, Vector3 end, Vector3 p1, float vertexCount);
  XBezier(Vector3 start, Vector3 end, Vector3 p1, Vector3 p2, float vertexCount);
  static void Describe(Engine::Class<XBezier>& c);

  // An easing of the parameter.
  void SetCurve(std::optional<Engine::Curve> easing) { curve = std::move(easing); }
  void SetCurve(const std::vector<float>& data) { curve = ArrayToCurve(data); }
  float Curve(float f) const { return curve ? curve->Evaluate(f) : f; }

  Vector3 NextPos(float p) const;
  // Walks on by the frame's time. The last point may lie past the end; after it comes null_v.
  Vector3 NextPos();
  // The points at 0, 1/n, ... (n-1)/n: the end is not among them. They are built once.
  const Points& GetVerTexArr();
  // Keeps the count.
  void clear();

  static Vector3 GetPoint(Vector3 p0, Vector3 p1, float t);
  static Vector3 GetPoint(Vector3 p0, Vector3 p1, Vector3 p2, float t);
  static Vector3 GetPoint(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t);
  static Vector3 GetFirstDerivative(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t);
  static Points EvalAll(Vector3 start, Vector3 end, int count);
  static Points EvalAll(Vector3 start, Vector3 end, Vector3 p1, int count);
  static Points EvalAll(Vector3 start, Vector3 end, Vector3 p1, Vector3 p2, int count);

  // Six numbers to a key: time, value, the two tangents and two weights, which have no effect. Without a
  // whole key it is the line from (0, 0) to (1, 1).
  static Engine::Curve ArrayToCurve(const std::vector<float>& arr);

 private:
  Points Sample() const;

  Vector3 start{0};
  Vector3 end{0};
  Vector3 p1 = null_v;
  Vector3 p2 = null_v;
  float pointCount = 0;
  float passTime = 0;
  std::optional<Engine::Curve> curve;
  std::optional<Points> vertexs;
};

}  // namespace XFrameWork
