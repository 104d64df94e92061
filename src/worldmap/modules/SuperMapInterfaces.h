#pragma once

#include <functional>

#include "engine/base/Callback.h"
#include "worldmap/data/XSuperMapChunkData.h"
#include "worldmap/data/XSuperMapSummary.h"

namespace XFrameWork::SuperMap {

class ISuperMapModule {
 public:
  virtual ~ISuperMapModule() = default;
  virtual std::string Name() const = 0;
  virtual void Init() = 0;
  virtual void Uninit() = 0;
  virtual void Run(bool isRun) = 0;
};

class ISuperMapAOI {
 public:
  virtual ~ISuperMapAOI() = default;
  // The view has changed; `pos` is its centre in edit coordinates.
  virtual void OnViewAOI(Vector3 pos) = 0;
};

class ISuperMapUpdate {
 public:
  virtual ~ISuperMapUpdate() = default;
  virtual void OnUpdate() = 0;
};

class ISuperMapChunkAOI {
 public:
  // Called only from inside ChunkAOI and Exit.
  using EntityCallback = std::function<void(EntityDataPtr)>;
  using LoadCallback = Engine::Callback<void(ISuperMapChunkAOI&)>;

  virtual ~ISuperMapChunkAOI() = default;
  virtual void InitData(const XSuperMapChunkBriefData& chunkBriefData, EntityCallback addCallback,
                        EntityCallback removeCallback, LoadCallback loadCallback) = 0;
  // Reports the entities that have come into the rectangle, and those that have left it.
  virtual void ChunkAOI(const Engine::Rect& viewRect) = 0;
  // Asks for the chunk's file.
  virtual void Enter() = 0;
  // Reports all its shown entities as removed, and forgets the file.
  virtual void Exit() = 0;
  virtual void ShowGizmos() = 0;
};

enum class XSuperMapEntityState { Wait, Show, Release, Destroy };

class ISuperMapEntity {
 public:
  virtual ~ISuperMapEntity() = default;
  virtual void Init(const EntityDataPtr& data, const Handle<Transform>& parent) = 0;
  virtual void Show(bool isShow) = 0;
  // It goes back to its pool, and may be initialised again.
  virtual void Release() = 0;
  virtual void Destroy() = 0;
};

class ISuperMapLODScaler {
 public:
  virtual ~ISuperMapLODScaler() = default;
  virtual void SetLodScale(float value) = 0;
};

class ISuperMapDCScaler : public ISuperMapLODScaler {};
class ISuperMapTerrainScaler : public ISuperMapLODScaler {};

}  // namespace XFrameWork::SuperMap
