/*
 * Puts the layer on the camera's position in the late update, and leaves it alone when no camera
 * is found.
 */
#include "scene/layers/MapFollowLayer.h"

#include "engine/script/Class.h"

namespace XFrameWork {

using namespace Engine;

void MapFollowLayer::OnStart() { unlimitedCamera = GetComponentInParent<MapUnlimitedCamera>(); }

void MapFollowLayer::OnLateUpdate() {
  if (unlimitedCamera && unlimitedCamera->cameraTrans)
    GetTransform()->SetPosition(unlimitedCamera->cameraTrans->Position());
}

ENGINE_CLASS(MapFollowLayer);

}  // namespace XFrameWork
