/*
 * Turns a message or a caught error into one LogEntry and hands it out in a fixed order: the
 * console, the registered listeners, then the event of the main thread. Write and Exception differ
 * only in how they get the message and the stack text. Handlers of either kind may log in turn:
 * the line is still echoed, but does not set off the same kind again.
 */
#include "engine/base/Log.h"

#include <array>
#include <atomic>
#include <cstdio>
#include <mutex>

#include <execinfo.h>
#include <unistd.h>

#include "engine/base/Error.h"
#include "engine/base/ScopeExit.h"
#include "engine/base/StackTrace.h"
#include "engine/base/ToText.h"

namespace Engine {
namespace {

struct Listeners {
  // Recursive, because a listener that logs comes back to TellListeners on the same thread with
  // the lock held; a plain mutex would deadlock there.
  std::recursive_mutex mutex;
  std::vector<const std::function<void(const LogEntry&)>*> all;
  bool telling = false;
};

// Never destroyed, so that destructors of statics can still log.
Listeners& GetListeners() {
  static auto& listeners = *new Listeners;
  return listeners;
}

std::atomic<bool> gEcho = true;

void Echo(const LogEntry& entry) {
  const bool isPlain = entry.type == LogType::Log;
  std::string line = isPlain ? entry.message : Concat('[', entry.type, "] ", entry.Text());
  if (!line.ends_with('\n')) line += '\n';
  FILE* stream = isPlain ? stdout : stderr;
  std::fwrite(line.data(), 1, line.size(), stream);
  std::fflush(stream);
}

void TellListeners(const LogEntry& entry) {
  Listeners& listeners = GetListeners();
  const std::lock_guard lock(listeners.mutex);
  if (listeners.telling) return;
  const ScopedValue telling(listeners.telling, true);
  // Goes by index and asks for the size each time, since a listener may register another one and
  // so move the vector's storage.
  for (size_t i = 0; i < listeners.all.size(); ++i) Guarded([&] { (*listeners.all[i])(entry); });
}

void TellMainThread(const LogEntry& entry) {
  static bool isTelling = false;
  // The thread test comes first, which leaves the plain static flag to one thread.
  if (!IsMainThread() || isTelling) return;
  const ScopedValue telling(isTelling, true);
  RaiseGuarded(Log::MainThreadLines(), entry);
}

void Publish(const LogEntry& entry) {
  if (gEcho) Echo(entry);
  TellListeners(entry);
  TellMainThread(entry);
}

// A line that quotes a script's error carries its traceback already.
bool HasTraceback(std::string_view message) { return message.find("\nstack traceback:") != message.npos; }

// Where a line was written or its error raised. While a script runs, that is its traceback, after the native
// frames of ours between it and the line, if any; otherwise those frames alone.
std::string WhereText(std::span<void* const> frames) {
  // Fetched first, since its presence decides whether the native frames stop at the script
  // boundary.
  const std::string script = ScriptStackText();
  std::string text = BriefStackText(frames, !script.empty());
  if (!script.empty()) text += (text.empty() ? "" : "\n") + script;
  return text;
}

}  // namespace

std::string LogEntry::Text() const {
  if (stack.empty()) return message;
  return message + (message.ends_with('\n') ? "" : "\n") + stack;
}

void Log::Write(LogType type, std::string message) {
  std::string stack;
  if (type != LogType::Log && type != LogType::Warning && !HasTraceback(message)) {
    std::array<void*, 24> frames;
    stack = WhereText(std::span(frames).first(backtrace(frames.data(), std::ssize(frames))));
  }
  Publish({type, std::move(message), std::move(stack)});
}

void Log::Exception(const std::exception& error) {
  std::string message = Concat(ShortTypeName(typeid(error)), ": ", error.what());
  // Qualified, because plain Error in here would find the function Log::Error.
  const auto* ours = dynamic_cast<const Engine::Error*>(&error);
  // A script's own error has no native frames worth showing.
  const bool isNative = ours && !dynamic_cast<const ScriptError*>(ours);
  // For an empty span BriefStackText gives nothing, so a foreign exception shows at most the
  // script's traceback.
  std::string stack =
      HasTraceback(message) ? "" : WhereText(isNative ? ours->Frames() : std::span<void* const>());
  Publish({LogType::Exception, std::move(message), std::move(stack)});
}

Event<const LogEntry&>& Log::MainThreadLines() {
  static auto& event = *new Event<const LogEntry&>;
  return event;
}

Log::Listener::Listener(std::function<void(const LogEntry&)> hear) : mHear(std::move(hear)) {
  const std::lock_guard lock(GetListeners().mutex);
  GetListeners().all.push_back(&mHear);
}

Log::Listener::~Listener() {
  // TellListeners holds this lock through its whole loop, so a call under way on another thread
  // ends before the entry goes.
  const std::lock_guard lock(GetListeners().mutex);
  std::erase(GetListeners().all, &mHear);
}

void Log::EchoToConsole(bool echo) { gEcho = echo; }

bool IsMainThread() {
  // On Linux the first thread's id equals the process id. The answer is kept per thread, so the
  // system calls run once in each.
  thread_local const bool isMain = gettid() == getpid();
  return isMain;
}

ENGINE_ENUM(LogType, "Engine.LogType", Error, Assert, Warning, Log, Exception);

}  // namespace Engine
