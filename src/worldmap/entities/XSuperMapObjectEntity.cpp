/*
 * Places an instantiated template in the scene and activates it. Init starts the request, whose
 * answer makes the copy and hands it to CheckAndShow for parent, position, rotation and scale.
 * Destroy clears the record before anything else, so an answer that comes later is refused.
 * Release only writes a log line; the copy stays until Destroy.
 */
#include "worldmap/entities/XSuperMapObjectEntity.h"

#include "engine/base/Log.h"
#include "engine/scene/Template.h"

namespace XFrameWork::SuperMap {

void XSuperMapObjectEntity::Init(const EntityDataPtr& data, const Handle<Transform>& parent) {
  mData = data;
  mRoot = parent;
  mRequest.Load(data->ResId, Engine::Bind<&XSuperMapObjectEntity::OnObjectLoad>(this));
}

void XSuperMapObjectEntity::OnObjectLoad(const ResDataPtr& record, const Handle<Engine::Object>& asset) {
  mRequest.OnAnswer(asset);
  const auto original = asset.As<SceneObject>();
  // Tested before copying, so that an entity already destroyed, or an asset that is no scene
  // object, leaves nothing behind in the scene.
  if (!record || !mData || record->ResId != mData->ResId || !original) return;
  mSceneObject = Engine::Template::Instantiate(*original);
  CheckAndShow();
}

void XSuperMapObjectEntity::CheckAndShow() {
  // The copy's own scripts have run by now, and may have destroyed it or this entity.
  if (!mSceneObject || !mData) return Destroy();
  // A reference of its own keeps the record readable to the end, even if a call below leads to
  // Destroy, which clears mData.
  const EntityDataPtr data = mData;
  Transform& transform = *mSceneObject->GetTransform();
  transform.SetParent(mRoot);
  transform.SetPosition(XSuperMapHelper::CorrectScenePos(data->Position));
  transform.SetRotation(data->Rotation);
  transform.SetLocalScale(data->Scale);
  Show(true);
}

void XSuperMapObjectEntity::Show(bool isShow) {
  if (mSceneObject) mSceneObject->SetActive(isShow);
}

void XSuperMapObjectEntity::Release() { Engine::Log::Info("release"); }

void XSuperMapObjectEntity::Destroy() {
  mData = nullptr;
  Engine::Destroy(std::exchange(mSceneObject, nullptr));
  mRequest.Unload();
}

}  // namespace XFrameWork::SuperMap
