/*
 * Loads the borders of the current map, files their chunks in a quad tree, and on each view notice
 * passes the points inside the view to the border component. OnBorderInfoLoad sets up what
 * OnViewAOI needs, and until then OnViewAOI does nothing. The point list and the colour map are
 * shared with the component and changed here in place.
 */
#include "worldmap/border/XSuperMapBorderMgr.h"

#include "worldmap/resources/XSuperMapResource.h"

namespace XFrameWork::SuperMap {

void XSuperMapBorderMgr::OnInit() {
  if (!XSuperMap::Current) return;
  XSuperMapResource::Instance().LoadBorderData(XSuperMap::Current->name,
                                               Engine::Bind<&XSuperMapBorderMgr::OnBorderInfoLoad>(this));
}

void XSuperMapBorderMgr::OnBorderInfoLoad(std::shared_ptr<const XSuperMapBorderInfo> info) {
  if (!info || IsReleased()) return;
  mapBorderInfo = std::move(info);
  const Vector2 size =
      Vector2(mapBorderInfo->col, mapBorderInfo->row) * static_cast<float>(mapBorderInfo->chunkSize);
  // The tree spans the whole map from the origin: 10 columns and 5 rows of chunks of size 100 make
  // 1000 by 500. It stores pointers into mapBorderInfo, which has to live as long as the tree
  // does.
  mQuadTree.emplace(Engine::Rect{0, 0, size.x, size.y}, 2, OnChunkCast);
  for (const XSuperMapBorderChunk& chunk : mapBorderInfo->chunks) mQuadTree->Insert(&chunk);
  // This comes last, because OnViewAOI takes the renderer as the sign that the tree exists too.
  if (const auto map = XSuperMap::Current) CreateBorderRender(*map);
}

void XSuperMapBorderMgr::CreateBorderRender(XSuperMap& map) {
  const Handle<SceneObject> object = SceneObject::New("BorderRender");
  // The ribbon is built from the points as stored, so the stretch along z is left to the
  // transform.
  object->GetTransform()->SetLocalScale({1, 1, XSuperMapHelper::SQRT2});
  object->GetTransform()->SetPosition(
      XSuperMapHelper::CorrectScenePos({0, XSuperMapDefine::BORDER_OFFSET_Y, 0}));
  mBorderRender = map.Adopt(object)->AddComponent<XSuperMapBorder>();
  mBorderRender->SetMesh(Engine::Mesh::New());
  mBorderRender->SetColorMap(mRegionColorMap);
  XSuperMapResource::Instance().LoadBorderRes(mBorderRender);
}

void XSuperMapBorderMgr::OnViewAOI(Vector3) {
  if (!mBorderRender || !XSuperMap::Current) return;
  CalcViewBorderPoint(XSuperMap::Current->CommonAOI);
  mBorderRender->SetPointList(mBorderPointList);
  mBorderRender->Rebuild();
}

void XSuperMapBorderMgr::CalcViewBorderPoint(const Engine::Rect& viewRect) {
  mViewChunkList.clear();
  mQuadTree->Query(viewRect, mViewChunkList, OnChunkCast);
  mBorderPointList->clear();
  for (Chunk chunk : mViewChunkList) {
    for (const BorderMeshPointData& point : chunk->pointDatas) {
      // A chunk can reach beyond the view. A line that leaves the view and returns gets a gap in
      // its indexes, where the ribbon breaks off.
      if (viewRect.Contains({point.position.x, point.position.z})) mBorderPointList->push_back(point);
    }
  }
  // One line can run through several chunks, and the ribbon joins only points that are neighbours
  // in the list.
  std::ranges::sort(*mBorderPointList, BorderPointSort);
}

void XSuperMapBorderMgr::SetRegionColor(int32_t regionId, Color color) {
  // Colours are baked into the vertices, so the change needs a new build, not just a new entry.
  mRegionColorMap->insert_or_assign(regionId, color);
  XSuperMapHelper::NoityAOI();
}

void XSuperMapBorderMgr::DrawBorderGizmos(const XSuperMapBorderInfo& info) {
  for (const XSuperMapBorderChunk& chunk : info.chunks) {
    XSuperMapHelper::ShowGizmos(
        chunk.chunkId, Engine::Rect::FromMinMax({chunk.left, chunk.bottom}, {chunk.right, chunk.top}),
        {0, 0, 1});
  }
}

}  // namespace XFrameWork::SuperMap
