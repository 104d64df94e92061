#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/tiles/Tilemap.h"

namespace XFrameWork {

// Where a straight move crosses into a cell without a tile: the crossed cell edge, from its first corner to
// its second, the cell at the crossing and the crossing itself.
struct XHitLine {
  static void Describe(Engine::Class<XHitLine>& c);

  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int cx = 0, cy = 0;
  float hitX = 0, hitY = 0;
};

// Checks a straight move in the x–y plane across the diamond cells of a tile map: the move stops just short
// of the first cell without a tile, or, when it starts at that wall, slides along it. It shows the result
// with marker objects; it searches no path.
class XAStarHelper final : public Engine::Component {
 public:
  using HitLine = std::shared_ptr<XHitLine>;

  void InitMaps();
  void InitColors();
  static Engine::Vector3Int worldToDiamondGrid(float wx, float wy, float cw, float ch);
  // The bottom corner of the cell.
  static Engine::Vector3 diamondGridToWorld(int gx, int gy, float cw, float ch);
  // True for a cell that holds no tile.
  static bool IsWalk(int x, int y, const Engine::OrderedMap<int, std::vector<int>>& inMap);

  // The first crossing of the segment into a cell without a tile, nearest to worldPos1; null when the ends
  // share a cell or the segment stays on tiles.
  HitLine findNearlyBlockPoint(Engine::Vector3 worldPos1, Engine::Vector3 worldPos2) const;
  // 0: the end stops short of the wall. 1: it slides along the crossed edge. -1: the start is at the wall and
  // the move runs straight into it; the end is the origin then.
  int findSmoothWalkPoint(Engine::Vector3 worldPos1, Engine::Vector3 worldPos2, const XHitLine& hitLine,
                          Engine::Vector3& newEndPoint);
  // A hundredth of a unit short of the crossing.
  static Engine::Vector3 findNearlyLineWalkablePoint(Engine::Vector3 worldPos1, const XHitLine& hitLine);
  int SmoothNearlyWalkPos(Engine::Vector3 startPos, Engine::Vector3 endPos, Engine::Vector3& newEndPoint);
  // From the start marker towards the end marker; places the hit, move and dot markers.
  void SmoothWalk();

  void OnStart() override;
  void OnUpdate() override;

  static void Describe(Engine::Class<XAStarHelper, Engine::Component>& c);

  Engine::Handle<Engine::Transform> startTrans;
  Engine::Handle<Engine::Transform> endTrans;
  Engine::Handle<Engine::Transform> moveTrans;
  Engine::Handle<Engine::Transform> hitTrans;
  Engine::Handle<Engine::Transform> dotTrans;
  Engine::Handle<Engine::Tilemap> map;
  // For each cell x, the cell y values that hold a tile.
  Engine::OrderedMap<int, std::vector<int>> staticMap;
  int minX = -16, maxX = 13, minY = -16, maxY = 14;
  float cellX = 2;
  float cellY = 1;
  Engine::Vector3 startPos{0};
  Engine::Vector3 endPos{0};
  Engine::Vector3 hitPos{0};
  Engine::Vector3 dotPos{0};
  bool isDirty = false;
  bool isHit = false;

 private:
  struct Crossing;
  // One family of grid lines: 0 those of constant cell x, 1 those of constant cell y.
  std::optional<Crossing> FirstWallCrossing(int family, Engine::Vector3Int from, Engine::Vector3Int to,
                                            Engine::Vector2 p1, Engine::Vector2 p2) const;
};

}  // namespace XFrameWork
