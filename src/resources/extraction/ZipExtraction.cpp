/*
 * Unpacks a zip on a worker thread and passes the results to callbacks from a task that the owner
 * steps. Both sides share one Run: the worker queues names in it and sets the success last, and
 * the pump takes them out under the same mutex. Each side holds its own pointer to the Run. The
 * pump goes on only while its Run is still the current one.
 */
#include "resources/extraction/ZipExtraction.h"

#include <sys/resource.h>
#include <unistd.h>

#include "core/log/XLog.h"
#include "resources/extraction/ZipUnpacking.h"

namespace XFrameWork {
namespace {

using namespace Engine;

constexpr int kNamesPerFrame = 11;
constexpr int kBelowNormalPriority = 5;

}  // namespace

struct ZipExtraction::Run {
  // The oldest queued name; else, once the worker has ended, its success.
  std::variant<std::monostate, std::string, bool> TakeNews() {
    const std::lock_guard lock(mutex);
    // The success waits until the queue is empty, so the end callback comes after the last name.
    if (names.empty() && success) return *success;
    if (names.empty()) return {};
    std::string name = std::move(names.front());
    names.pop_front();
    return name;
  }

  std::string zipPath;
  std::mutex mutex;
  std::deque<std::string> names;
  std::optional<bool> success;
};

void ZipExtraction::Start(Component& owner, const std::string& zipPath, const std::string& desPath,
                          bool bOverwrite, FileCallback onExtractFile, EndCallback endCallback) {
  Abandon();
  mRun = std::make_shared<Run>();
  mRun->zipPath = zipPath;
  // Before the worker, so that this frame's share of names is not delivered twice.
  mPump = owner.StartTask(Pump(mRun, std::move(onExtractFile), std::move(endCallback)));
  mWorker = std::jthread(Work, mRun, desPath, bOverwrite);
}

void ZipExtraction::Abandon() {
  // Assigning an empty thread asks the worker to stop and joins it.
  mWorker = {};
  mRun.reset();
  mPump.Stop();
}

void ZipExtraction::Work(std::stop_token stop, std::shared_ptr<Run> run, std::string desPath,
                         bool bOverwrite) {
  // Linux keeps niceness per thread, so this slows the worker alone.
  setpriority(PRIO_PROCESS, gettid(), kBelowNormalPriority);
  const auto queue = [&](const std::string&, const std::string& name) {
    const std::lock_guard lock(run->mutex);
    run->names.push_back(name);
  };
  bool success = false;
  try {
    success = ZipUnpacking{run->zipPath, desPath, "", bOverwrite, queue}.Run(stop);
  } catch (const std::exception& error) {
    // An exception that left the thread function would end the process. Here it leaves success at
    // false.
    XLog::LogError("ExtractZipFile: ", error.what());
  }
  const std::lock_guard lock(run->mutex);
  run->success = success;
}

Task ZipExtraction::Pump(std::shared_ptr<Run> run, FileCallback onExtractFile, EndCallback endCallback) {
  // A callback may start another run.
  for (int step = 1; run == mRun; ++step) {
    const auto news = run->TakeNews();
    if (const bool* success = std::get_if<bool>(&news)) {
      endCallback(run->zipPath, *success);
      co_return;
    }
    if (const auto* name = std::get_if<std::string>(&news)) Guarded([&] { onExtractFile(*name); });
    // Empty steps count too, so an idle pump also yields. With 25 names waiting, frames deliver
    // 11, 11 and 3.
    if (step % kNamesPerFrame == 0) co_await EndOfFrame();
  }
}

}  // namespace XFrameWork
