#pragma once

#include "worldmap/modules/SuperMapInterfaces.h"

namespace XFrameWork {
class GPUInstGroup;
}

namespace XFrameWork::SuperMap {

// A decoration: no scene object, only an entity of an instancing group. Without that group it shows nothing.
class XSuperMapECS_DCEntity final : public ISuperMapEntity, public ISuperMapDCScaler {
 public:
  void Init(const EntityDataPtr& data, const Handle<Transform>& parent) override;
  void Show(bool isShow) override;
  void Release() override;
  void Destroy() override { Release(); }
  // It holds from one use of the entity to the next.
  void SetLodScale(float scale) override;

  // Its id in the group; 0 when it is in none.
  int32_t GetEid() const { return mEid; }

 private:
  // Null when it is in none. The group is not kept, since a script can tear its render down.
  GPUInstGroup* Group() const;
  Vector3 CalcScale() const;

  int32_t mEid = 0;
  float mLodScale = 1;
  int32_t mTransformPid = 0;
  uint32_t mRenderId = 0;
  // Null unless it has been entered in a group.
  EntityDataPtr mData;
};

}  // namespace XFrameWork::SuperMap
