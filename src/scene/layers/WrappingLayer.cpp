/*
 * Scrolls a layer at a fraction of the camera's travel and keeps three equal blocks of content
 * under the view. OnStart reads the camera's measures and then builds the blocks. OnUpdate must
 * move the layer before CoverView, which checks the view against the outer block edges in the
 * layer's own coordinates. The blocks form a ring, in which mBlockIndex marks the leftmost.
 */
#include "scene/layers/WrappingLayer.h"

#include "engine/gfx/SpriteRenderer.h"
#include "engine/script/Class.h"

namespace XFrameWork {

using namespace Engine;

namespace {

float LeftEdge(const Transform& child) {
  const Handle<SpriteRenderer> renderer = child.GetComponent<SpriteRenderer>();
  return child.LocalPosition().x - (renderer ? renderer->WorldBounds().extents.x : 0);
}

}  // namespace

void WrappingLayer::ResetMove() {
  offsetX = 0;
  cameraResetTime = 0;
}

void WrappingLayer::OnStart() {
  // Both widths are used as divisors later, in AbsorbWrap and Leapfrog.
  if (layerWidth <= 0 || blockWidth <= 0)
    throw RangeError(Concat("a wrapping layer needs a layerWidth and a blockWidth above 0, got ", layerWidth,
                            " and ", blockWidth));
  unlimitedCamera = GetComponentInParent<MapUnlimitedCamera>();
  if (unlimitedCamera) AdoptCamera();
  BuildBlocks();
}

void WrappingLayer::AdoptCamera() {
  const MapUnlimitedCamera& camera = *unlimitedCamera;
  pixelPerUnits = camera.pixelPerUnit;
  cameraResetTime = camera.resetTime;
  cameraSize = camera.resolution;
  const float travel = static_cast<float>(camera.mapWidth) - static_cast<float>(camera.designWidth);
  // A map of 5000, a design width of 1000 and a layer of 3000 give 2000 / 4000 = 0.5. At 0 the
  // layer stays put and only its blocks move.
  ratio = layerWidth < camera.mapWidth && travel != 0
              ? static_cast<float>(camera.mapWidth - layerWidth) / travel
              : 0;
}

void WrappingLayer::BuildBlocks() {
  mBlockWidthUnits = pixelPerUnits * static_cast<float>(blockWidth);
  auto& [left, origin, right] = mBlockDataList;
  origin.m_IsOrigin = true;
  for (const Handle<Transform>& child : GetTransform()->Children()) {
    origin.m_MinX = origin.m_BlockList.empty() ? LeftEdge(*child) : std::min(origin.m_MinX, LeftEdge(*child));
    origin.AddBlock(child);
  }
  origin.m_MaxX = origin.m_MinX + mBlockWidthUnits;
  // Cloned after the loop, because the copies join the same parent and must not be gathered as
  // original children.
  left.CloneFrom(origin, -mBlockWidthUnits);
  right.CloneFrom(origin, mBlockWidthUnits);
}

void WrappingLayer::OnUpdate() {
  if (!unlimitedCamera || !unlimitedCamera->cameraTrans) return;
  const Vector3 eye = unlimitedCamera->cameraTrans->Position();
  if (ratio != 0) {
    if (cameraResetTime != unlimitedCamera->resetTime) AbsorbWrap();
    GetTransform()->SetPosition(eye * ratio - kRight * (offsetX * pixelPerUnits));
  }
  CoverView(eye.x - GetTransform()->Position().x);
}

void WrappingLayer::AbsorbWrap() {
  cameraResetTime = unlimitedCamera->resetTime;
  // The view's place on the layer is the eye's x times (1 - ratio) plus this offset. A camera set
  // back by one map width loses that share of it, which is made up here: 2500 for a ratio of 0.5
  // and a map of 5000.
  offsetX += (1 - ratio) * static_cast<float>(unlimitedCamera->mapWidth);
  const float period = static_cast<float>(layerWidth);
  // Drops whole periods but keeps the result above 0: with a period of 3000, 7000 becomes 1000 and
  // 6000 becomes 3000.
  if (offsetX > period) offsetX -= (std::ceil(offsetX / period) - 1) * period;
}

void WrappingLayer::CoverView(float viewCenter) {
  const float leftGap = BlockFromLeft(0).m_MinX - (viewCenter - cameraSize.x / 2);
  const float rightGap = viewCenter + cameraSize.x / 2 - BlockFromLeft(kBlocks - 1).m_MaxX;
  if (leftGap > 0) {
    Leapfrog(-1, leftGap);
  } else if (rightGap > 0) {
    Leapfrog(1, rightGap);
  }
}

void WrappingLayer::Leapfrog(int direction, float gap) {
  const int leaps = CeilToInt(gap / mBlockWidthUnits);
  if (leaps < 1) return;
  // Every block makes the full rounds, and the rearmost leftOver blocks make one more. Four leaps
  // to the right take blocks at 0, 1, 2 to 6, 4, 5, so the second block becomes the leftmost.
  const int leftOver = leaps % kBlocks;
  for (int place = 0; place < kBlocks; ++place) {
    const int fromRear = direction > 0 ? place : kBlocks - 1 - place;
    const int rounds = leaps / kBlocks + (fromRear < leftOver ? 1 : 0);
    BlockFromLeft(place).MoveBlock(static_cast<float>(direction * rounds) * kBlocks * mBlockWidthUnits);
  }
  // Adding kBlocks keeps the index from going negative on a leftward move: 0 with one leap gives
  // 2.
  mBlockIndex = (mBlockIndex + kBlocks + direction * leftOver) % kBlocks;
}

void WrappingLayer::Describe(Class<WrappingLayer, Component>& c) {
  c.Field<&WrappingLayer::layerWidth>("layerWidth", Stored);
  c.Field<&WrappingLayer::layerHeight>("layerHeight", Stored);
  c.Field<&WrappingLayer::blockWidth>("blockWidth", Stored);
  c.Field<&WrappingLayer::blockHeight>("blockHeight", Stored);
}
ENGINE_CLASS(WrappingLayer);
ENGINE_CLASS(MapUnlimitedLayer);
ENGINE_CLASS(MapDynamicLayer);

}  // namespace XFrameWork
