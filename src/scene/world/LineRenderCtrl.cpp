/*
 * Samples a curve into a line renderer or passes ready points on, and sets the line's colour and
 * scroll speed. SetPos stores the curve's points and ends in SetLine, whose target is then the
 * line that the other setters work on. Without a target they fall back to the renderer on the
 * component's own object.
 */
#include "scene/world/LineRenderCtrl.h"

#include "core/math/XBezier.h"
#include "engine/script/Class.h"

namespace XFrameWork {

using namespace Engine;

namespace {
const PropertyId kScrollSpeed("_ScrollSpeed");
}  // namespace

// Fills empty handles only, so a target given before OnStart survives it.
void LineRenderCtrl::TakeOwnRenderer() {
  if (!_target) _target = GetComponent<LineRenderer>();
  if (!render) render = GetComponent<LineRenderer>();
}

LineRenderer& LineRenderCtrl::Line() {
  TakeOwnRenderer();
  return Require(_target, "the line renderer of the line's object");
}

void LineRenderCtrl::SetPos(Vector3 start, Vector3 end, Vector3 topPos, Transform& tran) {
  _startPos = start;
  _endPos = end;
  _topPos = topPos;
  SetLine(&Require(tran.GetComponent<LineRenderer>(), "a line renderer on the given transform"));
}

void LineRenderCtrl::SetLine(const Handle<LineRenderer>& target) {
  _target = target;
  if (!target) return;
  // In float, as the arc's length is measured; NaN and arcs under a tenth leave the line alone. The
  // renderer refuses more points than it can draw, before anything changes.
  const float segments = std::trunc(glm::distance(_startPos, _endPos) * 10);
  // The negated test catches NaN, for which `segments < 1` would be false as well. The length is
  // the straight way from start to end, so equal ends draw nothing, however far off the control
  // point is.
  if (!(segments >= 1)) return;
  // A distance of 2.5 gives 25 segments and 26 points, with t in steps of 0.04. From 1e9 on the
  // cast could overflow, so INT32_MAX is asked for instead.
  target->SetPositionCount(segments < 1e9f ? static_cast<int>(segments) + 1 : INT32_MAX);
  const int n = static_cast<int>(segments);
  for (int i = 0; i <= n; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(n);
    target->SetPosition(i, XBezier::GetPoint(_startPos, _topPos, _endPos, t));
  }
}

void LineRenderCtrl::SetPoints(const std::vector<Vector3>& points) {
  if (points.size() < 2) return;
  Line().SetPositions(points);
}

void LineRenderCtrl::SetPositionCount(int count) { Line().SetPositionCount(count); }

void LineRenderCtrl::SetLineSpeed(float speed) {
  // Called for its side effect of filling `render`, though it insists on a target too.
  Line();
  Require(render, "the line's renderer").GetMaterial()->SetFloat(kScrollSpeed, speed);
}

void LineRenderCtrl::SetLineColor(Color col) {
  LineRenderer& line = Line();
  line.startColor = col;
  line.endColor = col;
}

void LineRenderCtrl::Describe(Class<LineRenderCtrl, Component>& c) {
  c.Publish("XApp.LineRenderCtrl");
  c.Method<&LineRenderCtrl::SetPos>("SetPos");
  c.Method<&LineRenderCtrl::SetLine>("SetLine");
  c.Method<&LineRenderCtrl::SetPoints>("SetPoints");
  c.Method<&LineRenderCtrl::SetPositionCount>("SetPositionCount");
  c.Method<&LineRenderCtrl::SetLineSpeed>("SetLineSpeed");
  c.Method<Overload<float, float, float, float>(&LineRenderCtrl::SetLineColor)>("SetLineColor");
  c.Method<Overload<Color>(&LineRenderCtrl::SetLineColor)>("SetLineColor");
}
ENGINE_CLASS(LineRenderCtrl);

}  // namespace XFrameWork
