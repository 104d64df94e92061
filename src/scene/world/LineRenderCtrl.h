#pragma once

#include "engine/particles/LineRenderer.h"

namespace XFrameWork {

// Draws arcs and polylines with a line renderer, and sets their colour and scroll speed.
class LineRenderCtrl : public Engine::Component {
 public:
  // `tran` must carry a line renderer; the arc goes through `topPos` as its control point.
  void SetPos(Engine::Vector3 start, Engine::Vector3 end, Engine::Vector3 topPos, Engine::Transform& tran);
  // Ten segments to a scene unit; an arc shorter than a tenth leaves the line as it was.
  void SetLine(const Engine::Handle<Engine::LineRenderer>& target);
  // Keeps the count of positions; fewer than two points are ignored.
  void SetPoints(const std::vector<Engine::Vector3>& points);
  void SetPositionCount(int count);
  void SetLineSpeed(float speed);
  void SetLineColor(Engine::Color col);
  void SetLineColor(float r, float g, float b, float a) { SetLineColor(Engine::Color(r, g, b, a)); }

  void OnStart() override { TakeOwnRenderer(); }

  static void Describe(Engine::Class<LineRenderCtrl, Engine::Component>& c);

 private:
  Engine::LineRenderer& Line();
  void TakeOwnRenderer();

  Engine::Handle<Engine::LineRenderer> _target;
  // Its own object's renderer, whose material scrolls; the line may be another object's.
  Engine::Handle<Engine::Renderer> render;
  Engine::Vector3 _startPos{0};
  Engine::Vector3 _endPos{0};
  Engine::Vector3 _topPos{0};
};

}  // namespace XFrameWork
