#pragma once

#include "engine/gfx/Renderer.h"
#include "worldmap/XSuperMapHelper.h"

namespace XFrameWork::SuperMap {

// What mesh and sprite entities share: a copy of a template with a renderer on its root, which is shown once
// the copy and the resources have both arrived. The copy stays, hidden, while the entity lies in its pool.
class XSuperMapRendererEntity : public ISuperMapEntity,
                                public std::enable_shared_from_this<XSuperMapRendererEntity> {
 public:
  // Refused once the entity is destroyed.
  void Init(const EntityDataPtr& data, const Handle<Transform>& parent) final;
  void Show(bool isShow) override;
  void Release() override;
  void Destroy() override;

  // For debugging: names the object after its resource, its id and its state.
  void UpdateName() const;
  const Handle<Engine::Renderer>& GetRenderer() const { return mRender; }

 protected:
  virtual std::string_view PREFAB_PATH() const = 0;
  // Asks for the resources. Each answer ends in CheckAndShow.
  virtual void LoadRes() = 0;
  virtual bool HasResources() const = 0;
  // Gives the object its rotation and scale, and the renderer what it draws.
  virtual void InitEntity(Transform& transform) = 0;

  void CheckAndShow();
  // Requests are not always withdrawn, so an answer can be meant for a record that the entity had earlier.
  bool IsWaitingFor(const ResDataPtr& record) const {
    return mState == XSuperMapEntityState::Wait && record && record->ResId == mResData->ResId;
  }

  XSuperMapEntityState mState = XSuperMapEntityState::Release;
  // Null after a release.
  EntityDataPtr mData;
  ResDataPtr mResData;
  Handle<Engine::Renderer> mRender;

 private:
  void OnSceneObjectLoad(const Handle<SceneObject>& object);
  std::string_view SortingLayer() const;

  Handle<Transform> mRoot;
  Handle<SceneObject> mSceneObject;
  std::string mTemplateSortingLayer;
  bool mIsLoadingPrefab = false;
};

}  // namespace XFrameWork::SuperMap
