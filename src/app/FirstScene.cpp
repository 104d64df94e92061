/*
 * Builds the object tree that the game starts from: a root that carries the boot component and the
 * frame rate display, with child objects below it for the device, media and events.
 */
#include "app/FirstScene.h"

#include "core/config/XAppConst.h"
#include "diagnostics/XDisplayFps.h"
#include "engine/assets/BuiltinAssets.h"
#include "engine/events/EventSystem.h"
#include "input/LogicBoundsRaycaster.h"
#include "shell/XMain.h"

namespace XFrameWork {

using namespace Engine;

namespace {

Handle<SceneObject> AddChild(const Handle<SceneObject>& parent, std::string name) {
  return SceneObject::New(std::move(name), parent->GetTransform());
}

void AddMedia(const Handle<SceneObject>& root) {
  // XAudioManager::DoInit later finds the media object, RootAudio and its three children by name,
  // so the names here must match the ones it looks for.
  const Handle<SceneObject> audio = AddChild(AddChild(root, XAppConst::RootMedia), "RootAudio");
  for (const char* name : {"Music", "Sound", "SingleSound"}) AddChild(audio, name);
}

void AddEventSystem(const Handle<SceneObject>& root) {
  const Handle<SceneObject> events = AddChild(root, "EventSystem");
  events->AddComponent<EventSystem>();
  events->AddComponent<LogicBoundsRaycaster>();
}

}  // namespace

void BuildFirstScene() {
  const Handle<SceneObject> root = SceneObject::New(XAppConst::RootName);
  // The pipeline asset is in place before the next frame, when the boot starts.
  root->AddComponent<XMain>()->pipelineAsset = BuiltinAssets::Find<Asset>("Builtin/Default.pipeline");
  // Hidden until the scripts ask for it.
  root->AddComponent<XDisplayFps>()->SetEnabled(false);
  AddChild(root, XAppConst::RootDevice);
  AddMedia(root);
  AddEventSystem(root);
}

}  // namespace XFrameWork
