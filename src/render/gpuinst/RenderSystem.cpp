/*
 * Moves the per-instance arrays of a world into a property block and keeps the world's pass
 * registered while there is something to draw. Update compares the entity count with the block's
 * capacity, uploads the containers flagged as changed, then gives the pass the matrices and the
 * count. Init must come first, since it makes the pass that the block is attached to.
 */
#include "render/gpuinst/RenderSystem.h"

#include "render/gpuinst/XGPUInstRenderFeature.h"

namespace XFrameWork {

using namespace Engine;

namespace {

template <class T>
std::span<const T> ArrayOf(IComponentContainer& container) {
  return Require(ComponentContainer<T>::From(container), "a container whose elements fit its kind").PropArray;
}

}  // namespace

void RenderSystem::Init(GPUInstWorld& world) {
  mWorld = &world;
  mWorldMatrixContainer = std::static_pointer_cast<ComponentContainer<Matrix4>>(
      At(world.ContainerList, world.PropToIndex(XGPUInstDefine::PROP_WORLD_MATRIX)));
  mRenderPass = std::make_shared<XGPUInstRenderPass>(world.Config);
  MakeBlock();
}

void RenderSystem::Update() {
  const int count = mWorldMatrixContainer->Count();
  if (count == 0) {
    if (mIsRendering) Reset();
    return;
  }
  // A block serves arrays of one length, so growth needs a new one: with a capacity of 128, the
  // 129th entity brings it.
  if (count > mCapacity) MakeBlock();
  for (IComponentContainer* container : mWorld->PropContainerList) {
    if (container->IsDirty()) Upload(*container);
  }
  mWorld->Use();
  OnSetActive(true);
  mRenderPass->SetTransforms(mWorldMatrixContainer, count);
}

void RenderSystem::MakeBlock() {
  mCapacity = mWorldMatrixContainer->Capacity();
  mPropblock = std::make_shared<PropertyBlock>();
  mRenderPass->SetProperty(mPropblock);
  // The new block is empty, so the unchanged arrays must be uploaded again as well.
  for (IComponentContainer* container : mWorld->PropContainerList) container->SetDirty();
}

void RenderSystem::Upload(IComponentContainer& container) {
  container.Use();
  const PropertyId id = container.Name();
  switch (container.Type()) {
    case ComponentType::PROP_FLOAT: return mPropblock->SetFloatArray(id, ArrayOf<float>(container));
    case ComponentType::PROP_MATRIX: return mPropblock->SetMatrixArray(id, ArrayOf<Matrix4>(container));
    case ComponentType::PROP_COLOR:
    case ComponentType::PROP_VECTOR:
    case ComponentType::PROP_SPRITE_UV01:
    case ComponentType::PROP_SPRITE_UV23: return mPropblock->SetVectorArray(id, ArrayOf<Vector4>(container));
    default: throw NotSupportedError(fmt::format("unsupport ComponentType [{0}]", ToText(container.Type())));
  }
}

void RenderSystem::Reset() {
  mPropblock->Clear();
  OnSetActive(false);
}

void RenderSystem::OnSetActive(bool active) {
  // Acts just on a change, so Update may call this each time, and the destructor even before Init,
  // when mRenderPass is null.
  if (std::exchange(mIsRendering, active) == active) return;
  if (active) {
    XGPUInstRenderFeature::RegistPass(mRenderPass);
  } else {
    XGPUInstRenderFeature::UnRegistPass(mRenderPass);
  }
}

}  // namespace XFrameWork
