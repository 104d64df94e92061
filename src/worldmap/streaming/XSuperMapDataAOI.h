#pragma once

#include <optional>
#include <unordered_map>

#include "engine/base/ObjectPool.h"
#include "worldmap/XQuadTree.h"

namespace XFrameWork::SuperMap {

class XSuperMapClipMgr;

enum class EntityOptType { Add, Remove };

struct EntityOptCmd : std::enable_shared_from_this<EntityOptCmd> {
  using UseCallback = std::function<void(std::shared_ptr<EntityOptCmd>)>;

  explicit EntityOptCmd(UseCallback onUse) : mOnUseCallback(std::move(onUse)) {}
  // Gives the command back to its pool, which must still be there.
  void Use() { mOnUseCallback(shared_from_this()); }

  EntityOptType OptType = EntityOptType::Add;
  EntityDataPtr EntityData;

 private:
  UseCallback mOnUseCallback;
};

// A layer's area of interest. It makes chunks enter and leave as the view moves, and turns what they report
// into a queue with at most one command for each entity: the last report wins, at the place of the first.
class XSuperMapDataAOI : public ISuperMapAOI, public std::enable_shared_from_this<XSuperMapDataAOI> {
 public:
  XSuperMapDataAOI();

  // Runs the first pass, then calls back; it does not wait for the chunks' files.
  void InitData(std::shared_ptr<const XSuperMapData> mapData, Vector3 initPos,
                const Engine::Callback<void()>& callback);
  // Lets go of every chunk without reporting anything. A pass that is under way ends.
  void Release();
  // Works from the current map's view rectangle.
  void OnViewAOI(Vector3 pos) override;

  bool IsDirty() const { return !mWaitPreload && !mEntityOptList.empty(); }
  // Appends the pending commands. Unless `copyOnly` they leave the queue, and the caller must Use them.
  void QueryOptList(std::vector<std::shared_ptr<EntityOptCmd>>& list, bool copyOnly);

 private:
  using Brief = const XSuperMapChunkBriefData*;
  using Chunk = std::shared_ptr<ISuperMapChunkAOI>;

  Chunk NewChunk() const;
  Engine::Rect CalcViewRect(const XSuperMap& map) const;
  void DropChunksOutOfView();
  void ExitChunk(const XSuperMapChunkBriefData& brief);
  void EnterChunk(const XSuperMapChunkBriefData& brief);
  Chunk OpenChunk(const XSuperMapChunkBriefData& brief);

  void OnResPreloadFinish(const XSuperMapEventData*) { mWaitPreload = false; }
  void OnChunkLoad(ISuperMapChunkAOI& chunk) { chunk.ChunkAOI(mViewRect); }
  bool OnEntityClip(const XSuperMapEntityData& entity);
  void Report(EntityOptType type, EntityDataPtr data);

  Engine::Rect mViewRect;
  Engine::Rect mLastViewRect = XSuperMapHelper::kNowhere;
  std::shared_ptr<const XSuperMapData> mMapData;
  std::unordered_map<int32_t, Chunk> mChunkDict;
  // A chunk that lies in several leaves of the tree is listed as often.
  std::vector<Brief> mViewChunkList;
  // Empty before InitData and after Release.
  std::optional<XQuadTree<Brief>> mChunkQuadTree;
  Engine::ObjectPool<Chunk> mChunkPool;
  Engine::ObjectPool<std::shared_ptr<EntityOptCmd>> mEntityOptPool;
  bool mWaitPreload = false;
  std::vector<std::shared_ptr<EntityOptCmd>> mEntityOptList;
  std::unordered_map<int32_t, EntityOptCmd*> mEntityOptDict;
  GizmosDataPtr mGizmosData;
  std::shared_ptr<XSuperMapClipMgr> mClipMgr;
};

}  // namespace XFrameWork::SuperMap
