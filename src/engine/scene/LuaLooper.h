#pragma once

#include "engine/scene/Component.h"
#include "engine/script/LuaState.h"

namespace Engine {

// Runs the scripts' beats: the globals "UpdateBeat" (delta, unscaled delta), "LateUpdateBeat" and
// "FixedUpdateBeat" (fixed delta), which it fetches before its first frame. A missing one is skipped.
class LuaLooper : public Component {
 public:
  void SetState(LuaState& state) { mGlobals = state.Globals(); }
  // Lets go of the state and the beats.
  void Release();

  void OnStart() override;
  void OnFixedUpdate() override;
  void OnUpdate() override;
  void OnLateUpdate() override;

 private:
  LuaTable mGlobals;
  LuaFunction mUpdate;
  LuaFunction mLateUpdate;
  LuaFunction mFixedUpdate;
};

// Gives the state Engine.StartCoroutine, WaitFrame, WaitSeconds and WaitFor. The coroutines are tasks of
// `host`.
void AttachLuaCoroutines(LuaState& state, Component& host);

}  // namespace Engine
