/*
 * Shifts a layer by a fraction of the camera's position and can leapfrog two copies of a sprite
 * strip to continue it sideways. OnStart adopts the controller's sizes first, since the rates and
 * then the strip are worked out from them. OnLateUpdate places the layer before ArrangeStrip moves
 * the copies.
 */
#include "scene/layers/X2DLayerController.h"

#include "engine/scene/Template.h"
#include "engine/script/Class.h"

namespace XFrameWork {

using namespace Engine;

void X2DLayerController::OnStart() {
  mLayerCurPos = GetTransform()->Position();
  mSceneCamera = Camera::Main();
  if (CT2DCameraCtrl) AdoptController();
  mMoveRate = {MoveRate(layerWidth, DesignWidth, MapWidth), MoveRate(layerHeight, DesignHeight, MapHeight)};
  if (initLoop) BuildStrip();
}

void X2DLayerController::AdoptController() {
  mSceneCamera = CT2DCameraCtrl->Cam();
  DesignWidth = CT2DCameraCtrl->designWidth;
  DesignHeight = CT2DCameraCtrl->designHeight;
  PixelsPerUnit = CT2DCameraCtrl->pixelsUnit;
  MapWidth = CT2DCameraCtrl->mapWidth;
  MapHeight = CT2DCameraCtrl->mapHeight;
}

// A reach is half the excess over the view, in world units. A layer of 2000 and a map of 3000,
// with a design of 1080 and a scale of 0.01, give 4.6 and 9.6, so the rate is 5 / 9.6.
float X2DLayerController::MoveRate(float layer, int design, int map) const {
  const auto reach = [&](float size) { return (size - static_cast<float>(design)) * PixelsPerUnit * 0.5f; };
  const float ofLayer = reach(layer);
  const float ofMap = reach(static_cast<float>(map));
  // A layer larger than the map gives a negative rate, on which OnLateUpdate makes the axis follow
  // the camera exactly.
  return ofLayer <= 0 || ofMap <= 0 || Approximately(ofLayer, ofMap) ? 0 : (ofMap - ofLayer) / ofMap;
}

void X2DLayerController::BuildStrip() {
  mLoopWidth = layerLoopWidth * PixelsPerUnit;
  // The strip slips by 1 - rate for a unit of camera travel: at a rate of 0.5, a width of 10 takes
  // 20. A positive rate stays below 1, so the divisor is not 0.
  mMoveWidth = mMoveRate.x > 0 ? mLoopWidth / (1 - mMoveRate.x) : mLoopWidth;
  for (const Handle<SpriteRenderer>& sprite : layerSprites) {
    if (!sprite) continue;
    const Handle<Transform> original = sprite->GetTransform();
    const Handle<Transform> copy =
        Template::Instantiate(*sprite->GetSceneObject(), original->Parent())->GetTransform();
    copy->SetPosition(original->Position() + kRight * mLoopWidth);
    mLeftSprites.push_back(original);
    mRightSprites.push_back(copy);
  }
  mIsLoopLayer = !mLeftSprites.empty();
}

void X2DLayerController::OnLateUpdate() {
  if (!mSceneCamera || (CT2DCameraCtrl && !CT2DCameraCtrl->touchMove)) return;
  const Vector3 eye = mSceneCamera->GetTransform()->Position();
  for (int axis : {0, 1}) mLayerCurPos[axis] = mMoveRate[axis] >= 0 ? mMoveRate[axis] * eye[axis] : eye[axis];
  GetTransform()->SetPosition(mLayerCurPos);
  if (mIsLoopLayer) ArrangeStrip(eye.x);
}

void X2DLayerController::ArrangeStrip(float cameraX) {
  const float side = Sign(cameraX - mCurCenterPosX);
  // If the second copy already lies on the camera's side, nothing moves until the next centre is
  // reached. With both widths 10 and copies at 0 and 10, a camera at 10 sends the rear copy to 20;
  // back at 9, the side changes and it returns to 0.
  if (side == mChangeSpriteToward) {
    const float nextCenter = mCurCenterPosX + side * mMoveWidth;
    if (side * cameraX < side * nextCenter) return;
    mCurCenterPosX = nextCenter;
  }
  mChangeSpriteToward = side;
  for (const Handle<Transform>& sprite : side > 0 ? mLeftSprites : mRightSprites) {
    if (sprite) sprite->SetPosition(sprite->Position() + kRight * (side * 2 * mLoopWidth));
  }
  std::swap(mLeftSprites, mRightSprites);
}

void X2DLayerController::Describe(Class<X2DLayerController, Component>& c) {
  c.Field<&X2DLayerController::CT2DCameraCtrl>("CT2DCameraCtrl", Stored);
  c.Field<&X2DLayerController::initLoop>("initLoop", Stored);
  c.Field<&X2DLayerController::DesignWidth>("DesignWidth", Stored);
  c.Field<&X2DLayerController::DesignHeight>("DesignHeight", Stored);
  c.Field<&X2DLayerController::PixelsPerUnit>("PixelsPerUnit", Stored);
  c.Field<&X2DLayerController::MapWidth>("MapWidth", Stored);
  c.Field<&X2DLayerController::MapHeight>("MapHeight", Stored);
  c.Field<&X2DLayerController::layerWidth>("layerWidth", Stored);
  c.Field<&X2DLayerController::layerHeight>("layerHeight", Stored);
  c.Field<&X2DLayerController::layerLoopWidth>("layerLoopWidth", Stored);
  c.Field<&X2DLayerController::layerSprites>("layerSprites", Stored);
}
ENGINE_CLASS(X2DLayerController);

}  // namespace XFrameWork
