/*
 * Drives an entity from waiting to shown, released and perhaps shown again, until it is destroyed.
 * Init asks for the template copy and the resources side by side, and each answer calls
 * CheckAndShow, which acts on whichever comes last. A release drops the record but keeps the copy,
 * so the next Init has only the resources to wait for.
 */
#include "worldmap/entities/XSuperMapRendererEntity.h"

#include <fmt/format.h>

#include "core/io/PathText.h"

namespace XFrameWork::SuperMap {

using State = XSuperMapEntityState;

void XSuperMapRendererEntity::Init(const EntityDataPtr& data, const Handle<Transform>& parent) {
  if (mState == State::Destroy) return;
  mRoot = parent;
  mData = data;
  mResData = XSuperMapHelper::GetResData(data->ResId);
  if (!mResData) return;
  // Must come before the requests below, as IsWaitingFor turns away answers in any other state.
  mState = State::Wait;
  // The flag stops a second copy from being requested when the entity is released and reused while
  // the first is still on its way.
  if (!mSceneObject && !std::exchange(mIsLoadingPrefab, true))
    XSuperMapHelper::LoadPrefab(PREFAB_PATH(),
                                Engine::Bind<&XSuperMapRendererEntity::OnSceneObjectLoad>(this));
  LoadRes();
}

void XSuperMapRendererEntity::OnSceneObjectLoad(const Handle<SceneObject>& object) {
  mIsLoadingPrefab = false;
  if (!object) return;
  // The copy came too late for its entity and would have no owner, so it is destroyed at once.
  if (mState == State::Destroy) return Engine::Destroy(object);
  mSceneObject = object;
  object->GetTransform()->SetParent(mRoot);
  mRender = object->GetComponent<Engine::Renderer>();
  // Read before CheckAndShow can overwrite it. SortingLayer falls back on this name, so a reused
  // copy does not keep the layer of its previous record.
  mTemplateSortingLayer =
      Engine::Require(mRender, "the renderer of a map entity's template").SortingLayerName();
  Show(false);
  CheckAndShow();
}

void XSuperMapRendererEntity::CheckAndShow() {
  if (mState != State::Wait || !mRender || !HasResources()) return;
  // Leaving Wait first means that a further call, for the same record, does not set the object up
  // twice.
  mState = State::Show;
  Transform& transform = *mRender->GetTransform();
  transform.SetPosition(XSuperMapHelper::CorrectScenePos(mData->Position));
  InitEntity(transform);
  mRender->SetSortingLayerName(SortingLayer());
  mRender->sortingOrder = mData->SortingOrder;
  Show(true);
}

std::string_view XSuperMapRendererEntity::SortingLayer() const {
  using enum XSuperMapLayerType;
  switch (mResData->Layer) {
    case BackGround:
    case Ground:
    case Terrain:
    case BGConnect: return "Background";
    case Detail: return "Ground";
    case Decoration: return "EffectDown";
    default: return mTemplateSortingLayer;
  }
}

void XSuperMapRendererEntity::Show(bool isShow) {
  if (mRender) mRender->SetEnabled(isShow);
}

void XSuperMapRendererEntity::Release() {
  Show(false);
  mState = State::Release;
  // mResData stays behind; IsWaitingFor tests the state before it looks at the resource id.
  mData = nullptr;
}

void XSuperMapRendererEntity::Destroy() {
  mState = State::Destroy;
  mRender = nullptr;
  Engine::Destroy(std::exchange(mSceneObject, nullptr));
}

// With a file name of tree and an id of 7 the name starts with tree_id:7_ and ends in the state.
// Without a record, as after a release, it is the state alone.
void XSuperMapRendererEntity::UpdateName() const {
  if (!mSceneObject) return;
  const std::string state = Engine::ToText(mState);
  mSceneObject->SetName(
      mData && mResData ? fmt::format("{0}_id:{1}_{2}", PathText::FileName(mResData->Name), mData->Eid, state)
                        : state);
}

ENGINE_ENUM(XSuperMapEntityState, "", Wait, Show, Release, Destroy);

}  // namespace XFrameWork::SuperMap
