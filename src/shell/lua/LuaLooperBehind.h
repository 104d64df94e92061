#pragma once

#include "engine/scene/Component.h"
#include "engine/script/LuaValue.h"

namespace XFrameWork {

// Calls the game table's "DelayLateUpdate", without arguments, after the other late updates. The function
// is fetched once, before the first frame.
class LuaLooperBehind : public Engine::Component {
 public:
  // Lets go of the function.
  void Destroy() { mLateUpdate = {}; }

  void OnStart() override;
  void OnLateUpdate() override;
  void OnDestroy() override { Destroy(); }
  Engine::StepOrder Order() const override { return Engine::StepOrder::Last; }

 private:
  Engine::LuaFunction mLateUpdate;
};

}  // namespace XFrameWork
