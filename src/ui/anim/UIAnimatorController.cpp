#include "ui/anim/UIAnimatorController.h"

#include "engine/script/Class.h"
#include "shell/XMain.h"

namespace XApp {

using namespace Engine;

void UIAnimatorController::Play(int idx, bool init) {
  if (!animator) animator = GetComponent<Animator>();
  if (!animator) return;
  // The boot component runs the wait, which so goes on while this object is inactive.
  Component& runner = *XFrameWork::XMain::gInstance;

  // A replaced play that had hidden the object leaves the showing to this one.
  _init = init || (_init && mCoHandler.IsRunning());
  if (init) SetShown(false);
  mCoHandler.Stop();
  const int64_t group = playEveryN == 0 ? 0 : (int64_t{idx} - 1) / playEveryN;
  mCoHandler = runner.StartTask(CoDelayPlay(spaceTime * static_cast<float>(group + 1)));
}

Task UIAnimatorController::CoDelayPlay(float delay) {
  co_await Seconds(delay);
  if (!animator) co_return;
  if (_init) SetShown(true);
  if (!aniName.empty()) animator->Play(aniName, 0, 0);
}

void UIAnimatorController::SetShown(bool shown) {
  GetTransform()->SetLocalScale(Vector3(shown ? 1.f : 0.f));
  animator->SetEnabled(shown);
}

void UIAnimatorController::Describe(Class<UIAnimatorController, Component>& c) {
  c.Publish("XApp.UIAnimatorController");
  c.Field<&UIAnimatorController::animator>("animator");
  c.Field<&UIAnimatorController::aniName>("aniName");
  c.Field<&UIAnimatorController::spaceTime>("spaceTime");
  c.Field<&UIAnimatorController::playEveryN>("playEveryN");
  c.Method<&UIAnimatorController::Play>("Play");
}
ENGINE_CLASS(UIAnimatorController);

}  // namespace XApp
