/*
 * Turns what a data layer's area of interest has queued into entities in the scene: each update
 * takes the whole queue and creates or removes entities under the layer's root.
 */
#include "worldmap/streaming/XSuperMapModule.h"

#include "engine/base/Log.h"

namespace XFrameWork::SuperMap {

XSuperMapModule::XSuperMapModule(std::shared_ptr<const XSuperMapData> mapData, Handle<Transform> root,
                                 Engine::Callback<void()> loadCallback)
    : mRoot(std::move(root)), mMapData(std::move(mapData)), mModuleLoadFinish(std::move(loadCallback)) {}

void XSuperMapModule::OnInit() {
  const Vector3 initPos = XSuperMap::Current ? XSuperMap::Current->InitPos : Vector3();
  mData->InitData(mMapData, initPos, Engine::Bind<&XSuperMapModule::OnLoadFinish>(this));
}

void XSuperMapModule::OnUpdate() {
  if (!mData->IsDirty()) return;
  mData->QueryOptList(mOptList, false);
  for (const auto& command : mOptList) {
    // Asked before each command, because the module may be released midway; the rest are then
    // dropped without Use.
    if (IsReleased()) break;
    // The commands have left the queue, so one that fails must not cost the others their turn.
    Engine::Guarded([&] { Apply(*command); });
    // Comes after Apply, since Use hands the command to its pool, where it may be taken again.
    command->Use();
  }
  mOptList.clear();
}

void XSuperMapModule::Apply(const EntityOptCmd& command) const {
  if (command.OptType == EntityOptType::Add) {
    XSuperMapHelper::CreateEntity(command.EntityData, mRoot);
  } else {
    XSuperMapHelper::RemoveEntity(*command.EntityData);
  }
}

}  // namespace XFrameWork::SuperMap
