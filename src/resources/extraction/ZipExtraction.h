#pragma once

#include <thread>

#include "engine/base/Callback.h"
#include "engine/scene/Component.h"

namespace XFrameWork {

// Unpacks one zip file at a time on a worker, and reports on the main thread.
class ZipExtraction {
 public:
  using FileCallback = Engine::Callback<void(const std::string& name)>;
  // Success is false for a missing or broken zip, and for one that was broken off.
  using EndCallback = Engine::Callback<void(const std::string& zipPath, bool success)>;

  // Abandons an earlier run. `owner` steps the task that reports.
  void Start(Engine::Component& owner, const std::string& zipPath, const std::string& desPath,
             bool bOverwrite, FileCallback onExtractFile, EndCallback endCallback);
  // The worker stops at its next entry. What it has done is still reported.
  void Break() { mWorker.request_stop(); }
  // Waits for the worker to stop, and reports nothing more.
  void Abandon();

 private:
  struct Run;

  static void Work(std::stop_token stop, std::shared_ptr<Run> run, std::string desPath, bool bOverwrite);
  Engine::Task Pump(std::shared_ptr<Run> run, FileCallback onExtractFile, EndCallback endCallback);

  std::shared_ptr<Run> mRun;
  Engine::Task mPump;
  std::jthread mWorker;
};

}  // namespace XFrameWork
