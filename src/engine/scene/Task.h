#pragma once

#include <coroutine>
#include <functional>
#include <optional>

#include "engine/reflect/Object.h"
#include "engine/scene/AsyncOperation.h"

namespace Engine {

class Component;
class TaskState;

// What a suspended task waits for. Every wait but EndOfFrame lasts at least until the next frame.
struct Wait {
  enum class Kind { NextFrame, EndOfFrame, Seconds, RealSeconds };

  Kind kind = Kind::NextFrame;
  float seconds = 0;
  // Tested once a frame, when the rest is over.
  std::function<bool()> condition;
};

inline Wait NextFrame() { return {}; }
// The end of this frame, after drawing; of the next one for a task that has been resumed there already.
inline Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }
// Game time, which stands still at time scale 0.
inline Wait Seconds(float seconds) { return {Wait::Kind::Seconds, seconds}; }
inline Wait RealSeconds(float seconds) { return {Wait::Kind::RealSeconds, seconds}; }
// With g++ 12, name a lambda that captures before passing it: a temporary in a `co_await` is destroyed twice.
inline Wait Until(std::function<bool()> condition) {
  return {Wait::Kind::NextFrame, 0, std::move(condition)};
}

// A coroutine that is stepped by frames. Calling the function only makes the task; Component::StartTask runs
// its first step. It can `co_await` a Wait, an AsyncOperation, or another Task, whose failure it then gets.
//
// Take arguments by value, and do not write a task as a lambda that captures. `this` is safe: a task of an
// engine object ends when that is destroyed, and one of a shared object (enable_shared_from_this) keeps it
// alive. Copies of a Task refer to the same task.
class Task {
 public:
  class promise_type;

  Task() = default;

  // Whether it refers to a task at all.
  explicit operator bool() const { return mState != nullptr; }
  bool IsRunning() const;
  // Finished, failed or stopped.
  bool IsDone() const;
  // Runs the destructors of its locals. A task that stops itself runs on to its next wait. Always harmless.
  void Stop() const;

  bool operator==(const Task&) const = default;

  static void Describe(Class<Task>& c);

 private:
  friend class Component;
  friend class Frame;
  friend class TaskState;

  explicit Task(std::shared_ptr<TaskState> state) : mState(std::move(state)) {}
  // False for a task that has been started before.
  bool Schedule() const;
  void RunFirstStep() const;
  static void ResumeDue(bool atEndOfFrame);

  std::shared_ptr<TaskState> mState;
};

class Task::promise_type {
 public:
  struct Awaiter {
    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<>) const {}
    // Throws the failure of an awaited task.
    void await_resume() const;

    TaskState& state;
  };

  promise_type() = default;
  template <class First, class... Others>
  promise_type(First& first, Others&...) {
    // For a member function, g++ 12 deduces First as a reference.
    using Subject = std::remove_cvref_t<First>;
    if constexpr (std::is_base_of_v<Object, Subject>) {
      mSubject = const_cast<Subject*>(&first);
    } else if constexpr (requires { first.weak_from_this(); }) {
      mKept = first.weak_from_this().lock();
    }
  }

  Task get_return_object();
  std::suspend_always initial_suspend() { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception();

  Awaiter await_transform(const Wait& wait);
  Awaiter await_transform(const Task& task);
  Awaiter await_transform(const std::shared_ptr<AsyncOperation>& operation);

 private:
  friend class TaskState;

  TaskState* mState = nullptr;
  std::optional<Handle<Object>> mSubject;
  std::shared_ptr<const void> mKept;
};

}  // namespace Engine
