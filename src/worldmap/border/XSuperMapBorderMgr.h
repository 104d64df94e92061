#pragma once

#include "worldmap/XQuadTree.h"
#include "worldmap/border/XSuperMapBorder.h"
#include "worldmap/modules/XSuperMapBaseModule.h"

namespace XFrameWork::SuperMap {

// Hands the border points near the view to the ribbon, each time the view moves.
class XSuperMapBorderMgr : public XSuperMapBaseModule, public ISuperMapAOI {
 public:
  void OnViewAOI(Vector3 pos) override;
  // It shows from the map's next step.
  void SetRegionColor(int32_t regionId, Color color);
  // For debugging: a blue rectangle for each chunk.
  static void DrawBorderGizmos(const XSuperMapBorderInfo& info);

 private:
  using Chunk = const XSuperMapBorderChunk*;

  static bool OnChunkCast(Chunk chunk, const Engine::Rect& rect) { return chunk->IsOverlay(rect); }
  static bool BorderPointSort(const BorderMeshPointData& r, const BorderMeshPointData& l) {
    return std::tie(r.id, r.index) < std::tie(l.id, l.index);
  }

  void OnInit() override;
  void OnBorderInfoLoad(std::shared_ptr<const XSuperMapBorderInfo> info);
  void CreateBorderRender(XSuperMap& map);
  void CalcViewBorderPoint(const Engine::Rect& viewRect);

  Handle<XSuperMapBorder> mBorderRender;
  // Both are empty for a map without borders.
  std::shared_ptr<const XSuperMapBorderInfo> mapBorderInfo;
  std::optional<XQuadTree<Chunk>> mQuadTree;
  // A chunk that lies in several leaves is listed as often, and its lines then lose their mitres.
  std::vector<Chunk> mViewChunkList;
  std::shared_ptr<XSuperMapBorder::PointList> mBorderPointList =
      std::make_shared<XSuperMapBorder::PointList>();
  std::shared_ptr<XSuperMapBorder::ColorMap> mRegionColorMap = std::make_shared<XSuperMapBorder::ColorMap>();
};

}  // namespace XFrameWork::SuperMap
