#pragma once

#include <mutex>
#include <thread>
#include <unordered_set>

#include "engine/base/Callback.h"
#include "engine/scene/Component.h"

namespace XFrameWork {

// Copies data files from the package into the update folder. Under Android a worker unpacks them; elsewhere,
// and when that fails, a task copies them one by one. A callback may break the run or start another.
class PackageExtraction {
 public:
  using ProgressCallback = Engine::Callback<void(int current, int total, const std::string& info)>;
  using EndCallback = Engine::Callback<void(const std::string& info)>;

  // `owner` steps the tasks.
  explicit PackageExtraction(Engine::Component& owner) : mOwner(owner) {}

  void SetWanted(bool isWanted) { mIsExtractRes = isWanted; }
  // 1: the split package lies in the document folder; 2: beside the package.
  void SetSplitType(int splitType, std::string subPakName);

  // The scripts and videos with `extractAll`, else the manifest's `extracts`. Breaks an earlier run.
  void Start(ProgressCallback onProgress, EndCallback onEnd, bool extractAll);
  // Waits for the worker to stop. Nothing more is reported.
  void Break();

  bool IsRunning() const;
  // True for every name while nothing runs.
  bool IsExtracted(const std::string& dataName) const;
  void MarkExtracted(const std::string& dataName);

  // An alternative to the worker, for any thread: unpacks all of the package's data, and finishes whatever
  // happens. `knownNames` are the manifest's.
  using Names = std::unordered_set<std::string>;
  void ThreadExtractResourceZip(const std::stop_token& stop, const std::string& archive,
                                const Names& knownNames);

 private:
  struct Status {
    int current = 0;
    int total = 0;
    std::string info;
    bool isRunning = false;
  };

  Status GetStatus() const;
  template <class F>
  void ChangeStatus(F change) {
    const std::lock_guard lock(mMutex);
    change(mStatus);
  }
  void ReportProgress() const;
  void Finish();

  std::string ArchivePath() const;
  bool LoadLocalManifest();
  void InitExtractList();
  void StartTask(Engine::Task task);
  void StartWorker();
  void ThreadExtractResource(const std::stop_token& stop, const std::string& archive,
                             const Names& knownNames);
  bool Unpack(const std::stop_token& stop, const std::string& archive, std::string folder,
              const Names& knownNames);
  Engine::Task FollowWorker();
  Engine::Task CopyFiles(bool isOnDemand);
  void CountFile(const std::string& name);

  Engine::Component& mOwner;
  bool mIsExtractRes = true;
  int mSplitType = 0;
  std::string mSplitPakName;
  ProgressCallback mOnExtractCallback;
  EndCallback mOnExtractEndCallback;
  // Rises with each break, by which a task knows after a callback that its run is over.
  unsigned mRun = 0;
  Engine::Task mTask;

  // Guards the next two. No callback runs under it.
  mutable std::mutex mMutex;
  Status mStatus;
  Names mCurExtractList;
  // Last, so that it is joined before the rest goes.
  std::jthread mWorker;
};

}  // namespace XFrameWork
