#include "engine/base/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

#include <unistd.h>

#include "engine/base/Error.h"
#include "engine/base/ScopeExit.h"
#include "engine/base/StackTrace.h"
#include "engine/base/ToText.h"

namespace Engine {
namespace {

struct Listeners {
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
  std::string line = isPlain ? entry.message : Concat('[', entry.type, "] ", entry.message);
  if (!line.ends_with('\n')) line += '\n';
  if (entry.type == LogType::Exception && !entry.stack.empty()) line += entry.stack + '\n';
  FILE* stream = isPlain ? stdout : stderr;
  std::fwrite(line.data(), 1, line.size(), stream);
  std::fflush(stream);
}

void TellListeners(const LogEntry& entry) {
  Listeners& listeners = GetListeners();
  const std::lock_guard lock(listeners.mutex);
  if (listeners.telling) return;
  const ScopedValue telling(listeners.telling, true);
  for (size_t i = 0; i < listeners.all.size(); ++i) Guarded([&] { (*listeners.all[i])(entry); });
}

void TellMainThread(const LogEntry& entry) {
  static bool isTelling = false;
  if (!IsMainThread() || isTelling) return;
  const ScopedValue telling(isTelling, true);
  RaiseGuarded(Log::MainThreadLines(), entry);
}

void Publish(const LogEntry& entry) {
  if (gEcho) Echo(entry);
  TellListeners(entry);
  TellMainThread(entry);
}

}  // namespace

void Log::Write(LogType type, std::string message) {
  const bool hasStack = type != LogType::Log && type != LogType::Warning;
  Publish({type, std::move(message), hasStack ? StackText(CaptureStack(1)) : ""});
}

void Log::Exception(const std::exception& error) {
  const auto* ours = dynamic_cast<const Engine::Error*>(&error);
  Publish({LogType::Exception, Concat(ShortTypeName(typeid(error)), ": ", error.what()),
           ours ? ours->Stack() : ""});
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
  const std::lock_guard lock(GetListeners().mutex);
  std::erase(GetListeners().all, &mHear);
}

void Log::EchoToConsole(bool echo) { gEcho = echo; }

bool IsMainThread() {
  thread_local const bool isMain = gettid() == getpid();
  return isMain;
}

ENGINE_ENUM(LogType, "Engine.LogType", Error, Assert, Warning, Log, Exception);

}  // namespace Engine
