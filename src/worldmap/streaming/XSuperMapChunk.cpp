/*
 * Filters entities by level of detail, rectangle and clip test in each pass. As the first and last
 * can change while the view stands still, it goes by a table of listed ids and not by the last
 * view.
 */
#include "worldmap/streaming/XSuperMapChunk.h"

namespace XFrameWork::SuperMap {

void XSuperMapChunk::Exit() {
  mClipFunc = nullptr;
  XSuperMapBaseChunk::Exit();
  mViewLookTable.clear();
}

inline bool XSuperMapChunk::BelongsInView(const XSuperMapEntityData& entity,
                                          const Engine::Rect& viewRect) const {
  return XSuperMapHelper::CheckInLod(entity.Lod) && entity.Rect.Overlaps(viewRect) &&
         !(mClipFunc && mClipFunc(entity));
}

void XSuperMapChunk::RunPass(const Engine::Rect& viewRect) {
  DropLeaving([&](Entity entity) {
    if (BelongsInView(*entity, viewRect)) return false;
    mViewLookTable.erase(entity->Eid);
    return true;
  });
  const size_t kept = mViewEntityList.size();
  mQuadTreeEntity->Query(viewRect, mViewEntityList, [this](Entity entity, const Engine::Rect& view) {
    // The id goes in last, so a hidden entity leaves no trace, and one found in several leaves is
    // added once.
    return BelongsInView(*entity, view) && mViewLookTable.insert(entity->Eid).second;
  });
  for (size_t i = kept; i < mViewEntityList.size(); ++i) ReportAdded(mViewEntityList[i]);
}

}  // namespace XFrameWork::SuperMap
