#pragma once

#include "worldmap/modules/XSuperMapBaseModule.h"
#include "worldmap/streaming/XSuperMapDataAOI.h"

namespace XFrameWork::SuperMap {

// The module of one data layer, named after its type. Each step it applies all the commands of its area of
// interest.
class XSuperMapModule : public XSuperMapBaseModule, public ISuperMapAOI, public ISuperMapUpdate {
 public:
  XSuperMapModule(std::shared_ptr<const XSuperMapData> mapData, Handle<Transform> root,
                  Engine::Callback<void()> loadCallback);

  void OnViewAOI(Vector3 pos) override { mData->OnViewAOI(pos); }
  void OnUpdate() override;
  const std::shared_ptr<XSuperMapDataAOI>& GetDataAOI() const { return mData; }

 private:
  std::string GetModuleName() const override { return Engine::ToText(mMapData->Type); }
  void OnInit() override;
  void OnUninit() override { mData->Release(); }
  void OnLoadFinish() { std::exchange(mModuleLoadFinish, {})(); }
  void Apply(const EntityOptCmd& command) const;

  // The parent of the layer's entities.
  Handle<Transform> mRoot;
  std::shared_ptr<const XSuperMapData> mMapData;
  std::shared_ptr<XSuperMapDataAOI> mData = std::make_shared<XSuperMapDataAOI>();
  Engine::Callback<void()> mModuleLoadFinish;
  std::vector<std::shared_ptr<EntityOptCmd>> mOptList;
};

}  // namespace XFrameWork::SuperMap
