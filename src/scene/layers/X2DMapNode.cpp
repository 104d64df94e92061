/*
 * Works out a base point once in OnStart and places the object from it, by nodeDepth and the
 * camera's tilt. OnUpdate repeats this while the move list has entries, whose own positions are
 * not read.
 */
#include "scene/layers/X2DMapNode.h"

#include "engine/script/Class.h"

namespace XFrameWork {

using namespace Engine;

void X2DMapNode::RemoveMoveTransform(const Handle<Transform>& trans) {
  const auto found = std::find(mMoveList.begin(), mMoveList.end(), trans);
  // Takes out one entry, so a transform added twice needs two removals.
  if (found != mMoveList.end()) mMoveList.erase(found);
}

void X2DMapNode::OnStart() {
  const Vector3 position = GetTransform()->Position();
  const float cosine = std::cos(camAngle * kDegToRad);
  mCamTanValue = std::tan(camAngle * kDegToRad);
  mOrgPos = {position.x, 0, (position.z + position.y * cosine) / cosine / cosine};
  GetTransform()->SetEulerAngles({nodeAngle >= -360 ? nodeAngle : camAngle, 0, 0});
  Place();
}

void X2DMapNode::OnUpdate() {
  if (!mMoveList.empty()) Place();
}

void X2DMapNode::Place() {
  // Starts from mOrgPos and not from the current position, so repeats don't add up. At 45 degrees
  // a depth of 2 gives 2 down and 2 forward.
  GetTransform()->SetPosition(mOrgPos + Vector3(0, -nodeDepth * mCamTanValue, nodeDepth));
}

void X2DMapNode::Describe(Class<X2DMapNode, Component>& c) {
  c.Field<&X2DMapNode::camAngle>("camAngle", Stored);
  c.Field<&X2DMapNode::nodeDepth>("nodeDepth", Stored);
  c.Field<&X2DMapNode::nodeAngle>("nodeAngle", Stored);
}
ENGINE_CLASS(X2DMapNode);

}  // namespace XFrameWork
