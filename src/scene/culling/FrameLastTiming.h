#pragma once

#include <unordered_set>

#include "core/containers/FastAccessQueue.h"
#include "engine/base/Callback.h"
#include "engine/scene/SceneObject.h"

namespace XFrameWork {

// Steps its tasks after the frame has been drawn: each at most once a frame, in the order in which they were
// added. When the frame's budget is spent, the pass goes on at the end of the next one.
class FrameLastTiming : public Engine::Component {
 public:
  // One slice of work. False when the task has finished.
  using Step = Engine::Callback<bool()>;

  // Added to the boot object on first use; null without one.
  static Engine::Handle<FrameLastTiming> Instance();

  // Gives the task's id. They start at 1, and are never reused.
  int32_t AddEndOfFrameDelegate(Step endOfFrameEnumerator);
  void RemoveEndOfFrameDelegate(int32_t id) { _endOfFrameRemoved.insert(id); }

  // Milliseconds from the start of the frame.
  float endOfFrameThreshold = 33;

 private:
  int32_t uniqueId() { return ++_uniqueId; }
  Engine::Task RunPasses();
  bool IsOverBudget() const;

  int32_t _uniqueId = 0;
  FastAccessQueue<int32_t, Step> _endOfFrameDelegates;
  // They leave the queue only between passes, since a pass keeps its place across frames.
  std::unordered_set<int32_t> _endOfFrameRemoved;
  Engine::Task mRoutine;
};

}  // namespace XFrameWork
