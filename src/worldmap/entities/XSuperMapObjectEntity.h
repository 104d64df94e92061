#pragma once

#include "worldmap/resources/ResRequest.h"

namespace XFrameWork::SuperMap {

// A copy of the resource's own template. It is not pooled.
class XSuperMapObjectEntity final : public ISuperMapEntity,
                                    public std::enable_shared_from_this<XSuperMapObjectEntity> {
 public:
  void Init(const EntityDataPtr& data, const Handle<Transform>& parent) override;
  void Show(bool isShow) override;
  void Release() override;
  void Destroy() override;

  // Null until the template has arrived.
  const Handle<SceneObject>& GetSceneObject() const { return mSceneObject; }

 private:
  void OnObjectLoad(const ResDataPtr& record, const Handle<Engine::Object>& asset);
  void CheckAndShow();

  Handle<Transform> mRoot;
  Handle<SceneObject> mSceneObject;
  // Null once it is destroyed.
  EntityDataPtr mData;
  ResRequest mRequest;
};

}  // namespace XFrameWork::SuperMap
