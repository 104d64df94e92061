/*
 * Takes a pooled chunk through its life: InitData binds it to a brief, Enter requests the file,
 * Show makes it visible to passes, and Exit takes everything back. Passes before the file has
 * arrived are ignored.
 */
#include "worldmap/streaming/XSuperMapBaseChunk.h"

namespace XFrameWork::SuperMap {

void XSuperMapBaseChunk::InitData(const XSuperMapChunkBriefData& chunkBriefData, EntityCallback addCallback,
                                  EntityCallback removeCallback, LoadCallback loadCallback) {
  mState = ChunkState::Init;
  mChunkBriefData = chunkBriefData;
  mAddEntityCallback = std::move(addCallback);
  mRemoveEntityCallback = std::move(removeCallback);
  mLoadCallback = std::move(loadCallback);
  // Forgets the view of the brief served before, which AddNewInView would otherwise take for
  // entities already reported.
  mLastViewRect = XSuperMapHelper::kNowhere;
}

void XSuperMapBaseChunk::Enter() {
  if (mChunkData || mState == ChunkState::Loading) return;
  mState = ChunkState::Loading;
  LoadFile();
}

void XSuperMapBaseChunk::ResetQuadTree() {
  // A reused tree gets only the new rectangle; GenDepth is worked out from the brief that first
  // created the tree.
  if (mQuadTreeEntity) return mQuadTreeEntity->Reset(mChunkBriefData.Rect);
  mQuadTreeEntity.emplace(
      mChunkBriefData.Rect, XQuadTree<Entity>::GenDepth(mChunkBriefData.DataNums),
      [](Entity entity, const Engine::Rect& area) { return entity->Rect.Overlaps(area); });
}

void XSuperMapBaseChunk::Show(std::shared_ptr<const XSuperMapBaseChunkData> file) {
  mChunkData = std::move(file);
  mState = ChunkState::Show;
  if (mDrawGizmos) {
    mGizmosData = XSuperMapHelper::ShowGizmos(mChunkBriefData.ChunkId, mChunkBriefData.Rect, {0, 0, 1});
    mQuadTreeEntity->DrawGizmos(mChunkBriefData.ChunkId);
  }
  // Moved out before the call, so that it answers once per InitData and an Exit from inside cannot
  // clear the function while it runs.
  std::exchange(mLoadCallback, {})(*this);
}

void XSuperMapBaseChunk::ChunkAOI(const Engine::Rect& viewRect) {
  if (mState == ChunkState::Show) RunPass(viewRect);
}

void XSuperMapBaseChunk::Exit() {
  mState = ChunkState::Exit;
  mLoadCallback = nullptr;
  if (mQuadTreeEntity) mQuadTreeEntity->Clear();
  // Must come before the file is let go: the entities point into it, and each report shares its
  // ownership.
  for (Entity entity : mViewEntityList) ReportRemoved(entity);
  mViewEntityList.clear();
  mChunkData = nullptr;
  if (mGizmosData) XSuperMapHelper::RemoveGizmos(std::exchange(mGizmosData, nullptr));
}

void XSuperMapBaseChunk::DropOutOfView(const Engine::Rect& viewRect, bool keepOrder) {
  DropLeaving([&](Entity entity) { return !entity->Rect.Overlaps(viewRect); }, keepOrder);
}

void XSuperMapBaseChunk::AddNewInView(const Engine::Rect& viewRect) {
  const size_t kept = mViewEntityList.size();
  mQuadTreeEntity->Query(viewRect, mViewEntityList, [this](Entity entity, const Engine::Rect& view) {
    // Entities that touched the last view are already listed. With views of 0 to 10 and then 5 to
    // 15, one at 8 to 12 stays listed and is not reported again.
    return entity->Rect.Overlaps(view) && !entity->Rect.Overlaps(mLastViewRect);
  });
  for (size_t i = mViewEntityList.size(); i-- > kept;) ReportAdded(mViewEntityList[i]);
  mLastViewRect = viewRect;
}

}  // namespace XFrameWork::SuperMap
