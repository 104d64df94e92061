/*
 * Forwards an effect's enable, disable and shot calls to a component on a child of the host, found
 * or made at the first enable.
 */
#include "render/post/PostCameraShot.h"

namespace XFrameWork {

using namespace Engine;

static Handle<PostCameraShotBehaviour> FindOrAddBehaviour(const Handle<Transform>& host) {
  // Looks at direct children only, so a component on the host itself or deeper down is not reused.
  for (const Handle<Transform>& child : host->Children()) {
    if (const auto found = child->GetComponent<PostCameraShotBehaviour>()) return found;
  }
  return SceneObject::New("PostCameraShot", host)->AddComponent<PostCameraShotBehaviour>();
}

bool PostCameraShot::OnEnable() {
  if (!mPostProcess) return false;
  if (!camerashotBehaviour) camerashotBehaviour = FindOrAddBehaviour(mPostProcess->GetTransform());
  camerashotBehaviour->SetEnabled(true);
  return true;
}

void PostCameraShot::OnDisable() {
  if (camerashotBehaviour) camerashotBehaviour->SetEnabled(false);
}

void PostCameraShot::OnPostRendered() const {
  if (camerashotBehaviour) camerashotBehaviour->ShowCameraShot();
}

}  // namespace XFrameWork
