/*
 * Runs coroutines as tasks of the frame. A started task sits in the schedule, where ResumeDue asks
 * it whether its wait is over and, if so, steps it to its next co_await. There await_transform
 * records the new wait, or the awaited task, in the TaskState. An exception is kept in that state
 * too, and goes to the awaiting parent or is reported after the step. Once the body ends or the
 * task is stopped, Finish destroys the coroutine, and the schedule drops the state at the end of
 * the pass.
 */
#include "engine/scene/Task.h"

#include "engine/base/Log.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Time.h"
#include "engine/script/Class.h"

namespace Engine {

// A task that awaits another one steps it as its child; only the outermost is in the schedule.
class TaskState {
 public:
  enum class Stage { New, Running, Done };

  explicit TaskState(std::coroutine_handle<Task::promise_type> coroutine) : mCoroutine(coroutine) {}
  ~TaskState() { Finish(); }

  // The wait is stored first, since Clock reads its kind. A wait of 0 seconds begun in frame 10
  // has reached its deadline at once, but mWaitFrame holds it back until frame 11.
  void Await(const Wait& wait) {
    mWait = wait;
    mWaitFrame = Time::FrameCount();
    mDeadline = Clock() + wait.seconds;
  }

  void Await(const Task& task) {
    // A task that has not started is adopted as a child and never enters the schedule. One that
    // runs already has someone else to step it, so it is only polled; an empty or finished one
    // passes that poll.
    if (task.mState && task.mState->stage == Stage::New) {
      mChild = task.mState;
      mChild->stage = Stage::Running;
      // Holds only if someone else stops the child.
      Await(NextFrame());
    } else {
      Await(Until([task] { return !task.IsRunning(); }));
    }
  }

  // Called as the coroutine resumes, so a child's exception comes out of the parent's co_await,
  // where the body can catch it.
  void EndAwait() {
    mWait.condition = nullptr;
    const auto child = std::exchange(mChild, nullptr);
    if (child && child->failure) std::rethrow_exception(std::exchange(child->failure, nullptr));
  }

  bool IsDue(bool atEndOfFrame) {
    if (HasLostSubject()) Stop();
    if (stage == Stage::Done) return false;
    // The innermost child decides for the whole chain.
    if (HasRunningChild()) return mChild->IsDue(atEndOfFrame);
    if (atEndOfFrame != (mWait.kind == Wait::Kind::EndOfFrame)) return false;
    if (atEndOfFrame) return true;
    // The slack absorbs the rounding of a sum of float frame lengths.
    if (Time::FrameCount() == mWaitFrame || Clock() < mDeadline - 1e-6) return false;
    // Calls a copy, because the condition may stop this very task, and Finish clears the stored
    // one.
    return !mWait.condition || std::function(mWait.condition)();
  }

  // A child goes first, and its parent resumes only once it is done. If the parent then awaits a
  // new task, the loop goes round and steps that child at once, so starting a child costs no
  // frame.
  void Step() {
    if (HasLostSubject()) Stop();
    if (stage == Stage::Done) return;
    mExecuting = true;
    do {
      if (HasRunningChild()) mChild->Step();
      if (HasRunningChild() || mStopping) break;
      mCoroutine.resume();
    } while (mChild && !mStopping);
    mExecuting = false;
    if (mStopping || mCoroutine.done()) Finish();
  }

  void Stop() {
    mStopping = true;
    // A coroutine cannot be destroyed while it is executing. If it stops itself, only the flag is
    // set, and Step finishes it after it has suspended.
    if (!mExecuting) Finish();
  }

  void ReportFailure() {
    if (failure) Guarded([this] { std::rethrow_exception(std::exchange(failure, nullptr)); });
  }

  Stage stage = Stage::New;
  std::exception_ptr failure;

 private:
  bool HasRunningChild() const { return mChild && mChild->stage == Stage::Running; }
  bool HasLostSubject() const {
    if (!mCoroutine) return false;
    const auto& subject = mCoroutine.promise().mSubject;
    return subject && !*subject;
  }
  double Clock() const {
    return mWait.kind == Wait::Kind::RealSeconds ? Time::PreciseUnscaledNow() : Time::PreciseNow();
  }

  void Finish() {
    stage = Stage::Done;
    // The handle is taken first, so a destructor that stops this task again finds nothing left to
    // do.
    const auto coroutine = std::exchange(mCoroutine, nullptr);
    if (!coroutine) return;
    // Moved out of the promise to outlive the destruction of the coroutine's locals below.
    const auto keptOverDestructors = std::move(coroutine.promise().mKept);
    if (const auto child = std::exchange(mChild, nullptr)) {
      child->Stop();
      // No parent is left to receive the child's exception, so it is reported here.
      child->ReportFailure();
    }
    mWait.condition = nullptr;
    coroutine.destroy();
  }

  std::coroutine_handle<Task::promise_type> mCoroutine;
  std::shared_ptr<TaskState> mChild;
  Wait mWait;
  int32_t mWaitFrame = 0;
  double mDeadline = 0;
  bool mExecuting = false;
  bool mStopping = false;
};

namespace {

// In the order of their starts.
std::vector<std::shared_ptr<TaskState>> gSchedule;

const FrameHook kClearSchedule(Phase::Release, [] { gSchedule.clear(); });

}  // namespace

Task Task::promise_type::get_return_object() {
  auto state = std::make_shared<TaskState>(std::coroutine_handle<promise_type>::from_promise(*this));
  // A plain pointer, since the state destroys the coroutine that holds this promise; shared
  // ownership would form a cycle.
  mState = state.get();
  return Task(std::move(state));
}

void Task::promise_type::unhandled_exception() { mState->failure = std::current_exception(); }

Task::promise_type::Awaiter Task::promise_type::await_transform(const Wait& wait) {
  mState->Await(wait);
  return {*mState};
}

Task::promise_type::Awaiter Task::promise_type::await_transform(const Task& task) {
  mState->Await(task);
  return {*mState};
}

Task::promise_type::Awaiter Task::promise_type::await_transform(
    const std::shared_ptr<AsyncOperation>& operation) {
  // The condition shares ownership of the operation while it waits. A null operation counts as
  // done.
  return await_transform(Until([operation] { return !operation || operation->IsDone(); }));
}

void Task::promise_type::Awaiter::await_resume() const { state.EndAwait(); }

bool Task::IsRunning() const { return mState && mState->stage == TaskState::Stage::Running; }
bool Task::IsDone() const { return mState && mState->stage == TaskState::Stage::Done; }

void Task::Stop() const {
  // The copy keeps the state alive, as stopping may destroy the coroutine that holds this Task.
  if (const auto state = mState) state->Stop();
}

bool Task::Schedule() const {
  // An empty task is refused, and so is one already started, which keeps a task from being
  // scheduled twice.
  if (!mState || mState->stage != TaskState::Stage::New) return false;
  mState->stage = TaskState::Stage::Running;
  gSchedule.push_back(mState);
  return true;
}

void Task::RunFirstStep() const {
  mState->Step();
  mState->ReportFailure();
}

void Task::ResumeDue(bool atEndOfFrame) {
  // By index: tasks started meanwhile join the pass, and may be due if it is the end of the frame.
  for (size_t i = 0; i < gSchedule.size(); ++i) {
    TaskState& task = *gSchedule[i];
    bool isDue = false;
    // A condition that throws ends its task; isDue is still false then, so it is not stepped.
    if (!Guarded([&] { isDue = task.IsDue(atEndOfFrame); })) task.Stop();
    if (!isDue) continue;
    task.Step();
    task.ReportFailure();
  }
  // Finished tasks are removed only after the pass, so the indices above stay valid.
  std::erase_if(gSchedule, [](const auto& task) { return task->stage == TaskState::Stage::Done; });
}

void Task::Describe(Class<Task>& c) {
  c.Publish("Engine.Task");
  c.Property<&Task::IsRunning>("isRunning");
  c.Property<&Task::IsDone>("isDone");
  c.Method<&Task::Stop>("Stop");
  c.Method<[](const Task& a, const Task& b) { return a == b; }>("__eq");
}
ENGINE_CLASS(Task);

void AsyncOperation::Describe(Class<AsyncOperation>& c) {
  c.Publish("Engine.AsyncOperation");
  c.Property<&AsyncOperation::IsDone>("isDone");
  c.Property<&AsyncOperation::Progress>("progress");
}
ENGINE_CLASS(AsyncOperation);

}  // namespace Engine
