/*
 * Copies the log to a file by way of a queue. The Writer's listener formats each entry and appends
 * it to mQueue under a mutex; a worker thread takes the whole queue, sleeping 10 ms between
 * rounds, and writes it outside the lock. gWriter holds the one Writer from Init to Shutdown, and
 * destroying it writes the rest.
 */
#include "diagnostics/ZeltoLogFile.h"

#include <utility>

#include <pthread.h>

#include "core/config/XAppVariant.h"
#include "engine/base/DateTime.h"
#include "engine/base/Error.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/ToText.h"
#include "engine/host/Application.h"

namespace XFrameWork {

using namespace Engine;

namespace {

class Writer {
 public:
  explicit Writer(const std::string& path)
      : mFile(path, File::Mode::Create, File::Access::Write),
        mListener(std::in_place, [this](const LogEntry& entry) { OnLog(entry); }),
        mWorker([this](const std::stop_token& stop) { Worker(stop); }) {}

  ~Writer() {
    // The order counts: first the listener goes, so that no more entries are queued, then the
    // thread ends, and only then does this thread drain the rest, so the file never has two
    // writers at once.
    mListener.reset();
    mWorker.request_stop();
    mWorker.join();
    Drain();
  }

 private:
  void OnLog(const LogEntry& entry) {
    std::string record =
        Concat(DateTime::Now().Format("HH:mm:ss.fff"), " [", entry.type, "] ", entry.message, '\n');
    if (entry.type == LogType::Error || entry.type == LogType::Exception) record += entry.stack + '\n';
    // The record is finished before the lock is taken, which is then held just for the append.
    const std::lock_guard lock(mQueueMutex);
    mQueue += record;
  }

  void Worker(const std::stop_token& stop) {
    pthread_setname_np(pthread_self(), "ZeltoLogFile");
    while (!stop.stop_requested()) {
      Drain();
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }

  void Drain() {
    const std::string records = TakeQueue();
    if (records.empty()) return;
    try {
      mFile.Write(AsBytes(records));
      mIsFailing = false;
    } catch (const IoError& error) {
      // Said once, since this line is queued for the same file.
      if (!std::exchange(mIsFailing, true)) Log::Warning(error.Message());
    }
  }

  std::string TakeQueue() {
    const std::lock_guard lock(mQueueMutex);
    return std::exchange(mQueue, {});
  }

  // Members are built in this order, so the file, the mutex and the queue exist before the
  // listener and the thread use them. When the file cannot be opened, neither of those has
  // started.
  File mFile;
  bool mIsFailing = false;
  std::mutex mQueueMutex;
  std::string mQueue;
  std::optional<Log::Listener> mListener;
  std::jthread mWorker;
};

std::optional<Writer> gWriter;

}  // namespace

void ZeltoLogFile::Init() {
  const std::string folder = XAppVariant::AppDocumentPath() + "TestLogs";
  std::error_code problem;
  std::filesystem::create_directories(CheckedPath(folder), problem);
  if (problem) ThrowIoError("make the folder", folder, problem);
  // The name comes from the local start time, down to the second: a start at 14:05:09 ends it in
  // "_140509.log".
  gWriter.emplace(Concat(folder, '/', DateTime::Now().Format("yyyyMMdd_HHmmss"), ".log"));
  Application::events.quitting.Add(&Shutdown);
  // For a script's os.exit: the thread has to end before the statics that it uses.
  std::atexit(Shutdown);
}

// Both the quitting event and the exit handler call this; the second call finds gWriter empty and
// does nothing.
void ZeltoLogFile::Shutdown() { gWriter.reset(); }

}  // namespace XFrameWork
