#pragma once

#include "engine/ui/ScrollView.h"

namespace XFrameWork {

// Tells the scripts when the Engine::ScrollView on its object starts and stops moving.
class XUIScrollVCheck : public Engine::Component {
 public:
  void OnCreate() override { mTarget = GetComponent<Engine::ScrollView>(); }
  void OnUpdate() override;

  static void Describe(Engine::Class<XUIScrollVCheck, Engine::Component>& c);

  // Speeds below it count as standing still.
  float mCheckVeclocity = 1;
  Engine::Callback<void()> mOnStartScroll;
  Engine::Callback<void()> mOnEndScroll;

 private:
  bool mVelocityState = false;
  Engine::Handle<Engine::ScrollView> mTarget;
};

}  // namespace XFrameWork
