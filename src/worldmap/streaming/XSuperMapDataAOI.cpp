/*
 * Streams one layer of the map: a quadtree of chunk briefs tells which chunks touch the padded
 * view, and pooled chunks load and report their entities. Each pass drops chunks that left, lists
 * new ones and then passes the view to every listed chunk. Their reports gather as commands until
 * QueryOptList takes them, except in the Block layer, which sends events at once. InitData must
 * come first, since the tree and the kind of chunk depend on its data.
 */
#include "worldmap/streaming/XSuperMapDataAOI.h"

#include "engine/base/Log.h"
#include "worldmap/streaming/XSuperMapBlockChunk.h"
#include "worldmap/streaming/XSuperMapChunk.h"
#include "worldmap/streaming/XSuperMapClipMgr.h"
#include "worldmap/streaming/XSuperMapTerrainChunk.h"
#include "worldmap/streaming/XSuperMapThemeChunk.h"

namespace XFrameWork::SuperMap {

XSuperMapDataAOI::XSuperMapDataAOI()
    : mChunkPool([this] { return NewChunk(); }, 4, 100),
      mEntityOptPool(
          [this] {
            // Each command is given the way back to this pool, so whoever finishes with it needs
            // no access to the layer.
            return std::make_shared<EntityOptCmd>(
                [this](auto command) { mEntityOptPool.Release(std::move(command)); });
          },
          10, 500,
          // An idle command must not keep a chunk's file in memory.
          [](const auto& command) { command->EntityData = nullptr; }) {}

XSuperMapDataAOI::Chunk XSuperMapDataAOI::NewChunk() const {
  switch (mMapData->Type) {
    case XSuperMapDataType::Tile:
    case XSuperMapDataType::BGConnect: return std::make_shared<XSuperMapThemeChunk>();
    case XSuperMapDataType::Terrain: return std::make_shared<XSuperMapTerrainChunk>();
    case XSuperMapDataType::Block: return std::make_shared<XSuperMapBlockChunk>();
    default: return std::make_shared<XSuperMapChunk>();
  }
}

void XSuperMapDataAOI::InitData(std::shared_ptr<const XSuperMapData> mapData, Vector3 initPos,
                                const Engine::Callback<void()>& callback) {
  mMapData = std::move(mapData);
  XSuperMapHelper::Listen(XSuperMapEventType::OnResPreloadFinish,
                          Engine::Bind<&XSuperMapDataAOI::OnResPreloadFinish>(this));
  mChunkQuadTree.emplace(mMapData->MapRect, XQuadTree<Brief>::GenDepth(mMapData->Chunks.size()),
                         [](Brief brief, const Engine::Rect& area) { return brief->Rect.Overlaps(area); });
  // The tree keeps pointers into the Chunks of mMapData, which must therefore stay alive and
  // unchanged while the tree is in use.
  for (const XSuperMapChunkBriefData& brief : mMapData->Chunks) mChunkQuadTree->Insert(&brief);

  mWaitPreload = !XSuperMapHelper::IsBackGround(mMapData->Type);
  if (!mWaitPreload)
    mGizmosData = XSuperMapHelper::ShowGizmos(static_cast<int32_t>(mMapData->Type), mViewRect, {1, 0, 0});
  // The position is not used; the view comes from the current map. Chunks in view are thus
  // requested before the callback is told.
  OnViewAOI(initPos);
  callback();
}

void XSuperMapDataAOI::Release() {
  // Goes first, because Report tests the tree: the removals that the chunks report from Exit below
  // are then dropped.
  mChunkQuadTree.reset();
  mViewChunkList.clear();
  for (const auto& [id, chunk] : std::exchange(mChunkDict, {})) chunk->Exit();
}

Engine::Rect XSuperMapDataAOI::CalcViewRect(const XSuperMap& map) const {
  // A width of 100 with paddings of 20 and 10 becomes 130 about the same centre, so each side
  // gains 15, not 30.
  return XSuperMapHelper::RectAround(map.ViewRect.Center(),
                                     map.ViewRect.Size() + mMapData->AOIPadding + map.AOIPadding);
}

void XSuperMapDataAOI::OnViewAOI(Vector3) {
  if (!XSuperMap::Current || !mChunkQuadTree) return;
  mViewRect = CalcViewRect(*XSuperMap::Current);
  if (mGizmosData) mGizmosData->SetRect(mViewRect);

  DropChunksOutOfView();
  const Engine::Rect lastView = std::exchange(mLastViewRect, mViewRect);
  mChunkQuadTree->Query(mViewRect, mViewChunkList, [&](Brief brief, const Engine::Rect& view) {
    // A chunk that also touched the last view is still listed from then, and would otherwise be
    // listed twice.
    return brief->Rect.Overlaps(view) && !brief->Rect.Overlaps(lastView);
  });
  // By index: the loader and the theme callback are scripts, which can release the layer.
  for (size_t i = 0; i < mViewChunkList.size(); ++i) EnterChunk(*mViewChunkList[i]);
}

void XSuperMapDataAOI::DropChunksOutOfView() {
  // Backwards, so the last entry that fills a gap has been tested already: when B leaves A, B, C,
  // D, the D that takes its place was seen first.
  for (size_t i = mViewChunkList.size(); i-- > 0;) {
    if (mViewChunkList[i]->Rect.Overlaps(mViewRect)) continue;
    ExitChunk(*mViewChunkList[i]);
    mViewChunkList[i] = mViewChunkList.back();
    mViewChunkList.pop_back();
  }
}

void XSuperMapDataAOI::ExitChunk(const XSuperMapChunkBriefData& brief) {
  auto entry = mChunkDict.extract(brief.ChunkId);
  if (!entry) return;
  entry.mapped()->Exit();
  mChunkPool.Release(std::move(entry.mapped()));
}

void XSuperMapDataAOI::EnterChunk(const XSuperMapChunkBriefData& brief) {
  const Chunk* const entered = Engine::FindValue(mChunkDict, brief.ChunkId);
  // Held by value, so the chunk outlives its pass even if the layer is released meanwhile. A chunk
  // still waiting for its file ignores the pass.
  const Chunk chunk = entered ? *entered : OpenChunk(brief);
  chunk->ChunkAOI(mViewRect);
}

XSuperMapDataAOI::Chunk XSuperMapDataAOI::OpenChunk(const XSuperMapChunkBriefData& brief) {
  const Chunk chunk = mChunkPool.Get();
  mChunkDict.emplace(brief.ChunkId, chunk);
  chunk->InitData(
      brief, [this](EntityDataPtr data) { Report(EntityOptType::Add, std::move(data)); },
      [this](EntityDataPtr data) { Report(EntityOptType::Remove, std::move(data)); },
      Engine::Bind<&XSuperMapDataAOI::OnChunkLoad>(this));
  if (mMapData->Type == XSuperMapDataType::Decorate) {
    // The cast holds because NewChunk makes an XSuperMapChunk for Decorate. Exit clears the
    // function, so it is set at each opening.
    static_cast<XSuperMapChunk&>(*chunk).SetClipFunc(
        [this](const XSuperMapEntityData& entity) { return OnEntityClip(entity); });
  }
  if (mGizmosData) chunk->ShowGizmos();
  // Last, since the file can arrive inside the request.
  Engine::Guarded([&] { chunk->Enter(); });
  return chunk;
}

bool XSuperMapDataAOI::OnEntityClip(const XSuperMapEntityData& entity) {
  // Looked up until found and then kept; without the module nothing is clipped.
  if (!mClipMgr) mClipMgr = XSuperMap::CurrentModule<XSuperMapClipMgr>();
  return mClipMgr && mClipMgr->IsHitClip(entity.Rect);
}

void XSuperMapDataAOI::Report(EntityOptType type, EntityDataPtr data) {
  if (!mChunkQuadTree) return;
  if (mMapData->Type == XSuperMapDataType::Block) {
    using enum XSuperMapEventType;
    return XSuperMapHelper::Send(type == EntityOptType::Add ? OnBlockAdd : OnBlockRemove, std::move(data));
  }
  // One command per entity id, in the place of its first report, with the latest type and data. If
  // entity 7 is added and then removed before the list is taken, a single Remove is left, so the
  // taker can meet a Remove whose Add it never saw.
  EntityOptCmd*& command = mEntityOptDict[data->Eid];
  if (!command) command = mEntityOptList.emplace_back(mEntityOptPool.Get()).get();
  command->OptType = type;
  command->EntityData = std::move(data);
}

void XSuperMapDataAOI::QueryOptList(std::vector<std::shared_ptr<EntityOptCmd>>& list, bool copyOnly) {
  list.insert(list.end(), mEntityOptList.begin(), mEntityOptList.end());
  // The copied list shares its commands with the layer, and a later Report for the same id changes
  // them in place. Otherwise list and dictionary are cleared together, as the dictionary only
  // points at commands that the list owns.
  if (copyOnly) return;
  mEntityOptList.clear();
  mEntityOptDict.clear();
}

}  // namespace XFrameWork::SuperMap
