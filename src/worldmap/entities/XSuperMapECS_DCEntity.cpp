/*
 * Shows a decoration as an entity of a GPU instancing group, which it finds through its resource's
 * render id. Init enters it and writes its transform and sprite; later calls look the group up
 * again and do nothing to it if it has gone.
 */
#include "worldmap/entities/XSuperMapECS_DCEntity.h"

#include "render/gpuinst/XGPUInstDefine.h"
#include "render/gpuinst/XGPUInstManager.h"
#include "worldmap/XSuperMapHelper.h"

namespace XFrameWork::SuperMap {
namespace {

GPUInstGroup* GroupOf(uint32_t renderId) {
  const auto& manager = XGPUInstManager::Instance();
  return manager ? manager->GetGPUInst(renderId) : nullptr;
}

}  // namespace

void XSuperMapECS_DCEntity::Init(const EntityDataPtr& data, const Handle<Transform>&) {
  const ResDataPtr resData = XSuperMapHelper::GetResData(data->ResId);
  GPUInstGroup* const group = resData ? GroupOf(resData->RenderId) : nullptr;
  // mData stays null here, and through Group that turns Show and Release into calls without effect
  // on any group.
  if (!group) return;

  // Set before the transform is written, because CalcScale reads it.
  mData = data;
  mRenderId = resData->RenderId;
  mEid = group->Create();
  mTransformPid = group->PropToIndex(XGPUInstDefine::PROP_TRANSFORM);
  EntityHandle& handle = *group->GetEntityHandle(mEid);
  handle.SetTransform(mEid, mTransformPid, XSuperMapHelper::CorrectScenePos(data->Position), data->Rotation,
                      CalcScale());
  handle.SetSprite(mEid, group->PropToIndex(XGPUInstDefine::PROP_SPRITE), resData->Name);
}

GPUInstGroup* XSuperMapECS_DCEntity::Group() const { return mData ? GroupOf(mRenderId) : nullptr; }

Vector3 XSuperMapECS_DCEntity::CalcScale() const {
  return mData->Scale * Vector3(1, XSuperMapHelper::SQRT2, 1) * mLodScale;
}

void XSuperMapECS_DCEntity::Show(bool isShow) {
  const GPUInstGroup* const group = Group();
  // Hiding shrinks the entity to nothing but leaves it in the group, so showing it again needs
  // just its scale.
  if (EntityHandle* const handle = group ? group->GetEntityHandle(mEid) : nullptr)
    handle->SetScale(mEid, mTransformPid, isShow ? CalcScale() : Vector3(0));
}

void XSuperMapECS_DCEntity::SetLodScale(float scale) {
  mLodScale = scale;
  Show(true);
}

void XSuperMapECS_DCEntity::Release() {
  // Removal comes first, since Group finds nothing once mData is null. For the same reason a
  // second Release removes nothing.
  if (GPUInstGroup* const group = Group()) group->Remove(mEid);
  mData = nullptr;
  mEid = 0;
}

}  // namespace XFrameWork::SuperMap
