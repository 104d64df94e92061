#pragma once

#include <optional>

#include "worldmap/XQuadTree.h"
#include "worldmap/resources/XSuperMapResource.h"

namespace XFrameWork::SuperMap {

// What the four kinds of chunk share: loading the file, its quadtree, and the list of the entities in view.
// A chunk creates nothing; it only reports. Its object is pooled, and serves one brief after another.
class XSuperMapBaseChunk : public ISuperMapChunkAOI, public std::enable_shared_from_this<XSuperMapBaseChunk> {
 public:
  enum class ChunkState { Init, Loading, Show, Exit };

  void InitData(const XSuperMapChunkBriefData& chunkBriefData, EntityCallback addCallback,
                EntityCallback removeCallback, LoadCallback loadCallback) final;
  void Enter() final;
  void ChunkAOI(const Engine::Rect& viewRect) final;
  void Exit() override;
  void ShowGizmos() override { mDrawGizmos = true; }

 protected:
  // Points into the file.
  using Entity = const XSuperMapEntityData*;

  // Calls LoadAs.
  virtual void LoadFile() = 0;
  virtual void RunPass(const Engine::Rect& viewRect) = 0;

  // `Records` is the member of File that holds its entities.
  template <class File, auto Records>
  void LoadAs() {
    XSuperMapResource::Instance().LoadMapChunk<File>(
        mChunkBriefData.ChunkPath, Engine::Bind<&XSuperMapBaseChunk::OnChunkLoad<File, Records>>(this));
  }

  void ReportAdded(Entity entity) const { mAddEntityCallback({mChunkData, entity}); }
  void ReportRemoved(Entity entity) const { mRemoveEntityCallback({mChunkData, entity}); }
  // Reports and drops the listed entities for which `leaves` is true, from the last to the first.
  template <class Test>
  void DropLeaving(const Test& leaves, bool keepOrder = false) {
    for (size_t i = mViewEntityList.size(); i-- > 0;) {
      if (!leaves(mViewEntityList[i])) continue;
      ReportRemoved(mViewEntityList[i]);
      if (keepOrder) {
        mViewEntityList.erase(mViewEntityList.begin() + i);
      } else {
        mViewEntityList[i] = mViewEntityList.back();
        mViewEntityList.pop_back();
      }
    }
  }

  // The two halves of a pass that goes by rectangles alone. An entity that lies in several leaves of the tree
  // is reported as often.
  void DropOutOfView(const Engine::Rect& viewRect, bool keepOrder = false);
  void AddNewInView(const Engine::Rect& viewRect);

  XSuperMapChunkBriefData mChunkBriefData;
  // Null unless the chunk is shown.
  std::shared_ptr<const XSuperMapBaseChunkData> mChunkData;
  std::optional<XQuadTree<Entity>> mQuadTreeEntity;
  std::vector<Entity> mViewEntityList;
  Engine::Rect mLastViewRect;

 private:
  template <class File, auto Records>
  void OnChunkLoad(std::shared_ptr<const File> file) {
    // A late answer finds the object gone from view, or serving another chunk.
    if (mState != ChunkState::Loading || file->ChunkId != mChunkBriefData.ChunkId) return;
    ResetQuadTree();
    for (const XSuperMapEntityData& record : *file.*Records) mQuadTreeEntity->Insert(&record);
    Show(std::move(file));
  }
  void ResetQuadTree();
  void Show(std::shared_ptr<const XSuperMapBaseChunkData> file);

  ChunkState mState = ChunkState::Init;
  LoadCallback mLoadCallback;
  EntityCallback mAddEntityCallback;
  EntityCallback mRemoveEntityCallback;
  GizmosDataPtr mGizmosData;
  bool mDrawGizmos = false;
};

}  // namespace XFrameWork::SuperMap
