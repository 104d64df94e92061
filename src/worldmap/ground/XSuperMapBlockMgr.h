#pragma once

#include <unordered_map>

#include "worldmap/modules/XSuperMapBaseModule.h"
#include "worldmap/modules/XSuperMapEventData.h"

namespace XFrameWork::SuperMap {

// The quads of the Block layer that are near the view.
class XSuperMapBlockMgr : public XSuperMapBaseModule {
 public:
  // Whether the edit position lies strictly inside one of them.
  bool CheckBlock(float x, float z) const;

 private:
  void OnInit() override;
  void OnBlockAdd(const XSuperMapEventData* e);
  void OnBlockRemove(const XSuperMapEventData* e);

  std::unordered_map<int32_t, std::shared_ptr<const XSuperMapBlockEntityData>> mBlockDict;
};

}  // namespace XFrameWork::SuperMap
