#pragma once

#include "engine/anim/Animator.h"
#include "engine/base/Callback.h"

namespace XFrameWork {

// Plays an animator's state, waits for it, plays a follow-up and calls back; and lists clip names and
// lengths.
class XAniHelper {
 public:
  using Done = Engine::Callback<void()>;

  // Runs on the boot component; without one, `onCompleted` is called at once and nothing plays. When the
  // animator goes away meanwhile, it is never called.
  static void PlayAni(const Engine::Handle<Engine::Animator>& animator, std::string aniName,
                      std::string nextAniName, int aniLayaIdx, Done onCompleted);
  static Engine::Task CoPlayAni(Engine::Handle<Engine::Animator> animator, std::string aniName,
                                std::string nextAniName, int aniLayaIdx, Done onCompleted);
  // Seconds of the first clip of that name; 0 when there is none.
  static float GetAniTime(const Engine::Handle<Engine::Animator>& animator, std::string_view aniName);
  // In the controller's order, or sorted.
  static std::vector<std::string> GetAniNames(const Engine::Handle<Engine::Animator>& animator, bool bSort);
  static std::vector<std::string> GetAniStateNames(const Engine::Handle<Engine::Animator>& animator,
                                                   int layerIdx, bool bSort);
  static void RefreshDatabase() {}

  static void Describe(Engine::Class<XAniHelper>& c);
};

}  // namespace XFrameWork
