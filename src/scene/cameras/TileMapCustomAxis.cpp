/*
 * Keeps a transparency sort mode and axis and writes them to the camera on the same object. The
 * setters may be called before OnStart: they store the values, and Apply holds back until OnStart
 * has looked for the camera and applies whatever was stored last. Without a camera the values are
 * just kept.
 */
#include "scene/cameras/TileMapCustomAxis.h"

#include "engine/script/Class.h"

namespace XFrameWork {

using namespace Engine;

void TileMapCustomAxis::SetCustomAxis(float x, float y, float z) {
  mSortMode = SortMode::CustomAxis;
  mSortAxis = {x, y, z};
  Apply();
}

void TileMapCustomAxis::SetDefaultAxis() {
  mSortMode = SortMode::Default;
  mSortAxis = {0, 0, 1};
  Apply();
}

void TileMapCustomAxis::OnStart() {
  mCamera = GetComponent<Camera>();
  // Must come before Apply, which returns early without it.
  bInitialized = true;
  Apply();
}

void TileMapCustomAxis::Apply() {
  if (!bInitialized || !mCamera) return;
  mCamera->transparencySortMode = mSortMode;
  mCamera->transparencySortAxis = mSortAxis;
}

void TileMapCustomAxis::Describe(Class<TileMapCustomAxis, Component>& c) {
  c.Publish("XFrameWork.TileMapCustomAxis");
  c.Field<&TileMapCustomAxis::mSortMode>("mSortMode");
  c.Field<&TileMapCustomAxis::mSortAxis>("mSortAxis");
  c.Field<&TileMapCustomAxis::bInitialized>("bInitialized");
  c.Field<&TileMapCustomAxis::mCamera>("mCamera");
  c.Method<&TileMapCustomAxis::SetCustomAxis>("SetCustomAxis");
  c.Method<&TileMapCustomAxis::SetDefaultAxis>("SetDefaultAxis");
}
ENGINE_CLASS(TileMapCustomAxis);

}  // namespace XFrameWork
