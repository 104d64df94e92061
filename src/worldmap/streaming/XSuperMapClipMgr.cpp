/*
 * Keeps claimed rectangles by id and, at each view pass, copies those that touch the current map's
 * CommonAOI into the short list that IsHitClip searches. Adding or removing one asks for a new
 * pass only if the dictionary changed, so a repeated id causes none.
 */
#include "worldmap/streaming/XSuperMapClipMgr.h"

#include "worldmap/XSuperMapHelper.h"

namespace XFrameWork::SuperMap {

void XSuperMapClipMgr::AddClicRect(int32_t rectId, const Engine::Rect& clipRect) {
  if (mRunning && mRectDict.try_emplace(rectId, clipRect).second) XSuperMapHelper::NoityAOI();
}

void XSuperMapClipMgr::RemoveClipRect(int32_t rectId) {
  if (mRectDict.erase(rectId)) XSuperMapHelper::NoityAOI();
}

void XSuperMapClipMgr::OnViewAOI(Vector3) {
  if (!XSuperMap::Current) return;
  mViewClipList.clear();
  for (const auto& [id, rect] : mRectDict) {
    if (rect.Overlaps(XSuperMap::Current->CommonAOI)) mViewClipList.push_back(rect);
  }
}

void XSuperMapClipMgr::ShowGizmos(int32_t rectId, const Engine::Rect& rect) {
  XSuperMapHelper::ShowGizmos(rectId, rect, {0, 1, 1});
}

void XSuperMapClipMgr::RemoveGizmos(int32_t rectId) { XSuperMapHelper::RemoveGizmos(rectId); }

}  // namespace XFrameWork::SuperMap
