/*
 * Plays animator states for scripts and answers questions about an animator's clips. Playing runs
 * as a task on the main object: it starts the state, waits out its length, then starts the next
 * state, if there is one, and reports. The queries accept a null animator or one without a
 * controller and answer 0 or an empty list.
 */
#include "scene/anim/XAniHelper.h"

#include "engine/script/Class.h"
#include "shell/XMain.h"

namespace XFrameWork {

using namespace Engine;

void XAniHelper::PlayAni(const Handle<Animator>& animator, std::string aniName, std::string nextAniName,
                         int aniLayaIdx, Done onCompleted) {
  // Without the main object no task can run, so nothing is played, but the caller still hears that
  // it is done.
  if (!XMain::gInstance) {
    if (onCompleted) onCompleted();
    return;
  }
  XMain::gInstance->StartTask(
      CoPlayAni(animator, std::move(aniName), std::move(nextAniName), aniLayaIdx, std::move(onCompleted)));
}

// The parameters are values because the task outlives the call that started it.
Task XAniHelper::CoPlayAni(Handle<Animator> animator, std::string aniName, std::string nextAniName,
                           int aniLayaIdx, Done onCompleted) {
  if (!animator) co_return;
  animator->Play(aniName, aniLayaIdx);
  // The state's length is known once the animator has stepped.
  co_await NextFrame();
  // The animator may be destroyed during a wait, so it is tested after each one. The task then
  // ends without calling `onCompleted`, as it does for an animator that is null from the start.
  if (!animator) co_return;
  co_await Seconds(animator->StateLength(aniLayaIdx));
  if (!animator) co_return;
  if (!nextAniName.empty()) animator->Play(nextAniName, aniLayaIdx);
  // Reports the end of the first state, not of the next one, which has only just been started.
  if (onCompleted) onCompleted();
}

float XAniHelper::GetAniTime(const Handle<Animator>& animator, std::string_view aniName) {
  const Handle<AnimatorController> controller = animator ? animator->Controller() : nullptr;
  const Handle<AnimationClip> clip = controller ? controller->FindClip(aniName) : nullptr;
  return clip ? clip->Length() : 0;
}

std::vector<std::string> XAniHelper::GetAniNames(const Handle<Animator>& animator, bool bSort) {
  std::vector<std::string> names;
  const Handle<AnimatorController> controller = animator ? animator->Controller() : nullptr;
  if (!controller) return names;
  // Null entries are passed over, and clips that share a name are listed once for each.
  for (const Handle<AnimationClip>& clip : controller->Clips())
    if (clip) names.push_back(clip->Name());
  if (bSort) std::ranges::sort(names);
  return names;
}

std::vector<std::string> XAniHelper::GetAniStateNames(const Handle<Animator>& /*animator*/, int /*layerIdx*/,
                                                      bool /*bSort*/) {
  return {};
}

void XAniHelper::Describe(Class<XAniHelper>& c) {
  c.Publish("XFrameWork.XAniHelper");
  // The defaults belong to the last three parameters, so a script may give just the animator and
  // the state.
  c.Method<&XAniHelper::PlayAni>("PlayAni", Defaults("", 0, nullptr));
  c.Method<&XAniHelper::CoPlayAni>("CoPlayAni");
  c.Method<&XAniHelper::GetAniTime>("GetAniTime");
  c.Method<&XAniHelper::GetAniNames>("GetAniNames");
  c.Method<&XAniHelper::GetAniStateNames>("GetAniStateNames");
  c.Method<&XAniHelper::RefreshDatabase>("RefreshDatabase");
}
ENGINE_CLASS(XAniHelper);

}  // namespace XFrameWork
