#pragma once

#include <functional>
#include <string>

#include "engine/base/Event.h"

namespace Engine {

enum class LogType { Error, Assert, Warning, Log, Exception };

struct LogEntry {
  LogType type;
  std::string message;
  // Filled for errors, assertions and exceptions: where the line was written, which while a script runs is
  // the script's traceback.
  std::string stack;

  // The message with the stack on the lines below it, as the console and the inspector show the line.
  std::string Text() const;
};

// The log stream. Any thread may write to it.
namespace Log {

void Write(LogType type, std::string message);
inline void Info(std::string message) { Write(LogType::Log, std::move(message)); }
inline void Warning(std::string message) { Write(LogType::Warning, std::move(message)); }
inline void Error(std::string message) { Write(LogType::Error, std::move(message)); }
void Exception(const std::exception& error);

// Raised for the lines of the main thread only, and not for those that its own handlers write.
Event<const LogEntry&>& MainThreadLines();

// Hears every line, on the thread that wrote it, one line at a time. Once the destructor has returned,
// no call is running or will come.
class Listener {
 public:
  explicit Listener(std::function<void(const LogEntry&)> hear);
  Listener(const Listener&) = delete;
  ~Listener();

 private:
  std::function<void(const LogEntry&)> mHear;
};

// Whether lines are also printed to the standard streams, as they are at first.
void EchoToConsole(bool echo);

}  // namespace Log

bool IsMainThread();

// A boundary: a failure of `step` is logged, and gives false.
template <class F>
bool Guarded(F&& step) {
  try {
    step();
    return true;
  } catch (const std::exception& error) {
    Log::Exception(error);
    return false;
  }
}

// Raises an event with a boundary around each handler, so that one failure does not silence the others.
template <class... Args>
void RaiseGuarded(const Event<Args...>& event, std::type_identity_t<Args>... args) {
  for (const auto& handler : event.Living()) Guarded([&] { handler(args...); });
}

}  // namespace Engine
