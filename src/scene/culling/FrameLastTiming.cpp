/*
 * Runs queued steps at the end of frames in one coroutine, which starts with the first task and
 * ends when a pass leaves the queue empty.
 */
#include "scene/culling/FrameLastTiming.h"

#include "engine/base/Log.h"
#include "engine/script/Class.h"
#include "scene/culling/FrameFirstTiming.h"
#include "shell/XMain.h"

namespace XFrameWork {

using namespace Engine;

Handle<FrameLastTiming> FrameLastTiming::Instance() {
  return XMain::gInstance ? XMain::gInstance->GetSceneObject()->GetOrAddComponent<FrameLastTiming>()
                          : nullptr;
}

int32_t FrameLastTiming::AddEndOfFrameDelegate(Step endOfFrameEnumerator) {
  const int32_t id = uniqueId();
  _endOfFrameDelegates.Enqueue(id, std::move(endOfFrameEnumerator));
  // A running routine picks up the new entry itself; a second one would step tasks twice a frame.
  if (!mRoutine.IsRunning()) mRoutine = StartTask(RunPasses());
  return id;
}

bool FrameLastTiming::IsOverBudget() const {
  const Handle<FrameFirstTiming> clock = FrameFirstTiming::Instance();
  return clock && clock->DetalMillsecond() > endOfFrameThreshold;
}

Task FrameLastTiming::RunPasses() {
  co_await EndOfFrame();
  while (_endOfFrameDelegates.First()) {
    auto next = _endOfFrameDelegates.First();
    while (next) {
      const auto entry = next;
      const bool isLive = !_endOfFrameRemoved.contains(entry->key);
      // One that fails has finished.
      bool goesOn = false;
      if (isLive) Guarded([&] { goesOn = entry->value(); });
      if (!goesOn) RemoveEndOfFrameDelegate(entry->key);
      // Read after the step, so a task that the step appended still belongs to this pass.
      next = entry->Next();
      // Tested after a step, so at least one live task advances each frame even when drawing alone
      // has used up the budget.
      if (isLive && IsOverBudget()) co_await EndOfFrame();
    }
    for (int32_t id : _endOfFrameRemoved) _endOfFrameDelegates.Remove(id);
    _endOfFrameRemoved.clear();
    co_await EndOfFrame();
  }
}

ENGINE_CLASS(FrameLastTiming);

}  // namespace XFrameWork
