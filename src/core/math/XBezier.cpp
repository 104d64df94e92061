/*
 * Evaluates straight, quadratic and cubic Bezier curves. The shorter constructors fill the absent
 * control points with null_v, and NextPos(p) eases the parameter, then picks the formula by which
 * points are still unset. The timed walk and the sampled list both go through it. The EvalAll
 * forms sample a temporary curve, which has no easing.
 */
#include "core/math/XBezier.h"

#include "engine/scene/Time.h"
#include "engine/script/Class.h"

namespace XFrameWork {

using namespace Engine;

XBezier::XBezier(Vector3 start, Vector3 end, float vertexCount) : XBezier(start, end, null_v, vertexCount) {}

XBezier::XBezier(Vector3 start, Vector3 end, Vector3 p1, float vertexCount)
    : XBezier(start, end, p1, null_v, vertexCount) {}

XBezier::XBezier(Vector3 start, Vector3 end, Vector3 p1, Vector3 p2, float vertexCount)
    : start(start), end(end), p1(p1), p2(p2), pointCount(vertexCount) {}

Vector3 XBezier::NextPos(float p) const {
  const float t = Curve(p);
  // p1 is tested first, so without it the result is a line even if p2 is set.
  if (NearlyEqual(p1, null_v)) return GetPoint(start, end, t);
  if (NearlyEqual(p2, null_v)) return GetPoint(start, p1, end, t);
  return GetPoint(start, p1, p2, end, t);
}

Vector3 XBezier::NextPos() {
  // The test precedes the step, so the call that crosses the end still returns a point. With a
  // pointCount of 1 and frames of 0.4 seconds the parameters are 0.4, 0.8 and 1.2, and then null_v
  // follows. A pointCount of 0 returns here at once, before the division.
  if (passTime >= pointCount) return null_v;
  passTime += Time::Delta();
  return NextPos(passTime / pointCount);
}

const XBezier::Points& XBezier::GetVerTexArr() {
  // Set the easing before the first call: the list is kept as built until clear drops it.
  if (!vertexs) vertexs = Sample();
  return *vertexs;
}

// Assigning a fresh curve also resets the control points, the easing, the elapsed time and the
// cached samples.
void XBezier::clear() { *this = XBezier(Vector3(0), Vector3(0), pointCount); }

XBezier::Points XBezier::Sample() const {
  // Up to here a float counts exactly.
  constexpr int kMaxCount = 1 << 24;
  const int count = ToInt(pointCount);
  // Checked before the vector is made, as a negative count would turn into a huge size.
  if (count < 0 || count > kMaxCount)
    throw RangeError(Concat("cannot take ", pointCount, " samples, only from 0 to ", kMaxCount));
  Points points(count);
  // Dividing by count leaves the end out: 4 samples lie at 0, 0.25, 0.5 and 0.75.
  for (int i = 0; i < count; ++i) points[i] = NextPos(static_cast<float>(i) / count);
  return points;
}

Vector3 XBezier::GetPoint(Vector3 p0, Vector3 p1, float t) { return p0 * (1 - t) + p1 * t; }

Vector3 XBezier::GetPoint(Vector3 p0, Vector3 p1, Vector3 p2, float t) {
  const float u = 1 - t;
  // The three weights add up to 1; at t = 0.5 they are 0.25, 0.5 and 0.25.
  return p0 * (u * u) + 2.f * p1 * t * u + p2 * (t * t);
}

Vector3 XBezier::GetPoint(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
  const float u = 1 - t;
  return p0 * std::pow(u, 3.f) + 3.f * p1 * t * (u * u) + 3.f * p2 * (t * t) * u + p3 * std::pow(t, 3.f);
}

Vector3 XBezier::GetFirstDerivative(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
  const float u = 1 - t;
  // The slope by t, not scaled to unit length: at t = 0 it is 3 * (p1 - p0).
  return 3 * u * u * (p1 - p0) + 6 * u * t * (p2 - p1) + 3 * t * t * (p3 - p2);
}

XBezier::Points XBezier::EvalAll(Vector3 start, Vector3 end, int count) {
  return XBezier(start, end, count).Sample();
}

XBezier::Points XBezier::EvalAll(Vector3 start, Vector3 end, Vector3 p1, int count) {
  return XBezier(start, end, p1, count).Sample();
}

XBezier::Points XBezier::EvalAll(Vector3 start, Vector3 end, Vector3 p1, Vector3 p2, int count) {
  return XBezier(start, end, p1, p2, count).Sample();
}

Engine::Curve XBezier::ArrayToCurve(const std::vector<float>& arr) {
  constexpr size_t kPerKey = 6;
  if (arr.size() < kPerKey) return Engine::Curve::Linear(0, 0, 1, 1);
  Engine::Curve curve;
  // Numbers left over after the last whole key are ignored, so 14 numbers make two keys.
  for (size_t at = 0; at + kPerKey <= arr.size(); at += kPerKey) {
    // A NaN compares false with everything, which would break the ordering that the sort relies
    // on.
    if (std::isnan(arr[at])) throw ArgumentError("arr", "the time of a key is not a number");
    curve.keys.push_back({arr[at], arr[at + 1], arr[at + 2], arr[at + 3]});
  }
  // Keys may come in any order; those with equal times keep the order they were given in.
  std::ranges::stable_sort(curve.keys, {}, &Engine::Curve::Key::time);
  return curve;
}

void XBezier::Describe(Class<XBezier>& c) {
  c.Publish("XFrameWork.XBezier");
  c.Field<&XBezier::null_v>("null_v");
  c.Constructor<>();
  c.Constructor<Vector3, Vector3, float>();
  c.Constructor<Vector3, Vector3, Vector3, float>();
  c.Constructor<Vector3, Vector3, Vector3, Vector3, float>();
  c.Method<Overload<std::optional<Engine::Curve>>(&XBezier::SetCurve)>("SetCurve");
  c.Method<Overload<const std::vector<float>&>(&XBezier::SetCurve)>("SetCurve");
  c.Method<Overload<>(&XBezier::NextPos)>("NextPos");
  c.Method<Overload<float>(&XBezier::NextPos)>("NextPos");
  c.Method<&XBezier::GetVerTexArr>("GetVerTexArr");
  c.Method<Overload<Vector3, Vector3, float>(&XBezier::GetPoint)>("GetPoint");
  c.Method<Overload<Vector3, Vector3, Vector3, float>(&XBezier::GetPoint)>("GetPoint");
  c.Method<Overload<Vector3, Vector3, Vector3, Vector3, float>(&XBezier::GetPoint)>("GetPoint");
  c.Method<&XBezier::GetFirstDerivative>("GetFirstDerivative");
  c.Method<Overload<Vector3, Vector3, int>(&XBezier::EvalAll)>("EvalAll");
  c.Method<Overload<Vector3, Vector3, Vector3, int>(&XBezier::EvalAll)>("EvalAll");
  c.Method<Overload<Vector3, Vector3, Vector3, Vector3, int>(&XBezier::EvalAll)>("EvalAll");
  c.Method<&ArrayToCurve>("ArrayToCurve", Defaults(std::vector<float>()));
}
ENGINE_CLASS(XBezier);

}  // namespace XFrameWork
