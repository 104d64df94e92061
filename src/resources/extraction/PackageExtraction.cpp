#include "resources/extraction/PackageExtraction.h"

#include "core/config/XAppConst.h"
#include "core/config/XAppVariant.h"
#include "core/io/PathText.h"
#include "core/io/XFileUtil.h"
#include "core/log/XLog.h"
#include "engine/base/Files.h"
#include "engine/base/Strings.h"
#include "engine/host/Platform.h"
#include "engine/http/HttpRequest.h"
#include "resources/extraction/ZipUnpacking.h"
#include "resources/files/XDataFile.h"
#include "resources/files/XDataJson.h"

namespace XFrameWork {
namespace {

using namespace Engine;

constexpr const char* kFinished = "finish: end read apk zip!";
constexpr const char* kWorkerFailed = "error: end read apk zip!";
constexpr std::string_view kPackageDataFolder = "assets/data/";

// Unlike a plain copy, it leaves no part of a file behind when the process is killed.
bool CopyWhole(const std::string& source, const std::string& target) {
  return Guarded([&] {
    File from(source);
    XFileUtil::DirectoryCreate(PathText::Folder(target));
    ReplaceFileWith(target, [&](File& to) {
      Bytes piece(64 * 1024);
      while (const size_t count = from.Read(piece)) to.Write(ByteSpan(piece).first(count));
    });
  });
}

bool SaveFetched(const HttpRequest& request, const std::string& target) {
  if (request.Failed()) XLog::LogError(request.Error());
  return !request.Failed() && XFileUtil::FileWriteBytes(target, *request.Body());
}

}  // namespace

void PackageExtraction::SetSplitType(int splitType, std::string subPakName) {
  mSplitType = splitType;
  mSplitPakName = std::move(subPakName);
}

void PackageExtraction::Start(ProgressCallback onProgress, EndCallback onEnd, bool extractAll) {
  Break();
  mOnExtractCallback = std::move(onProgress);
  mOnExtractEndCallback = std::move(onEnd);
  XFileUtil::DirectoryCreate(XAppVariant::AppUpdateDataPath());
  Status status{.total = XDataJson::fileCount, .isRunning = true};
  if (!LoadLocalManifest()) status = {.info = "error: save data.json not ok!", .isRunning = true};

  if (mIsExtractRes) {
    InitExtractList();
    status.isRunning = status.total > 0;
  } else {
    status = {status.total, status.total, "finish: not extract res!", true};
  }
  ChangeStatus([&](Status& shared) { shared = status; });

  if (!mIsExtractRes || status.total <= 0) {
    const unsigned run = mRun;
    ReportProgress();
    if (run == mRun) Finish();
  } else if (extractAll && CurrentPlatform() == Platform::Android) {
    StartWorker();
  } else {
    StartTask(CopyFiles(!extractAll));
  }
}

void PackageExtraction::Break() {
  ++mRun;
  mWorker = {};
  mTask.Stop();
  ChangeStatus([](Status& status) { status.isRunning = false; });
}

bool PackageExtraction::IsRunning() const { return GetStatus().isRunning; }

bool PackageExtraction::IsExtracted(const std::string& dataName) const {
  const std::lock_guard lock(mMutex);
  return !mStatus.isRunning || mCurExtractList.contains(dataName);
}

void PackageExtraction::MarkExtracted(const std::string& dataName) {
  const std::lock_guard lock(mMutex);
  mCurExtractList.insert(dataName);
}

PackageExtraction::Status PackageExtraction::GetStatus() const {
  const std::lock_guard lock(mMutex);
  return mStatus;
}

void PackageExtraction::ReportProgress() const {
  const Status status = GetStatus();
  Guarded([&] { mOnExtractCallback(status.current, status.total, status.info); });
}

void PackageExtraction::Finish() {
  const unsigned run = mRun;
  Guarded([this] { mOnExtractEndCallback(kFinished); });
  if (run == mRun) ChangeStatus([](Status& status) { status.isRunning = false; });
}

std::string PackageExtraction::ArchivePath() const {
  const std::string package = Folders::Data();
  std::string split;
  if (mSplitType == 1) split = XAppVariant::AppDocumentPath() + mSplitPakName;
  if (mSplitType == 2) split = Concat(PathText::Folder(package), '/', mSplitPakName);
  return IsFile(split) ? split : package;
}

// A local copy that cannot be read is replaced like a missing one.
bool PackageExtraction::LoadLocalManifest() {
  const std::string path = XAppVariant::AppUpdateDataPath() + XAppConst::DataJsonFullName;
  if (IsFile(path) && Guarded([&] { XDataJson::LoadExtractString(XFileUtil::FileReadText(path)); }))
    return true;
  XDataJson::LoadExtractString(XDataJson::jsonStr);
  return XFileUtil::FileWriteText(path, XDataJson::jsonStr, false);
}

void PackageExtraction::InitExtractList() {
  Names whole;
  const auto files =
      XDataJson::GetSubPathFileInfos(XFileUtil::PathGetFirstDirSection(XDataFile::kFirstFolder));
  for (const auto& file : files ? *files : XDataJson::FileList()) {
    if (!file || !CheckStaysInside(file->name)) continue;
    const std::string path = XAppVariant::AppUpdateDataPath() + file->name;
    if (!IsFile(path)) continue;
    if (XFileUtil::GetFileSize(path) == file->size) {
      whole.insert(file->name);
    } else {
      XFileUtil::FileDelete(path);
    }
  }
  const std::lock_guard lock(mMutex);
  mCurExtractList = std::move(whole);
}

// It is stored before its first step, in which a callback may already stop it.
void PackageExtraction::StartTask(Task task) { mOwner.StartTask(mTask = std::move(task)); }

void PackageExtraction::StartWorker() {
  ChangeStatus([](Status& status) { status.total = XDataJson::firstCount; });
  // Scripts may load another manifest while the worker runs.
  Names knownNames;
  for (const auto& [name, file] : XDataJson::fileMap) knownNames.insert(name);
  mWorker = std::jthread([this, archive = ArchivePath(), names = std::move(knownNames)](
                             std::stop_token stop) { ThreadExtractResource(stop, archive, names); });
  StartTask(FollowWorker());
}

void PackageExtraction::ThreadExtractResource(const std::stop_token& stop, const std::string& archive,
                                              const Names& knownNames) {
  try {
    if (Unpack(stop, archive, Concat(kPackageDataFolder, XDataFile::kFirstFolder), knownNames))
      ChangeStatus([](Status& status) { status = {status.total, status.total, kFinished, false}; });
  } catch (const std::exception& error) {
    XLog::LogWarning("ThreadExtractResource: ", error.what());
    ChangeStatus([](Status& status) { status = {status.current, status.total, kWorkerFailed, false}; });
  }
}

void PackageExtraction::ThreadExtractResourceZip(const std::stop_token& stop, const std::string& archive,
                                                 const Names& knownNames) {
  try {
    Unpack(stop, archive, std::string(kPackageDataFolder), knownNames);
  } catch (const std::exception& error) {
    XLog::LogError("ThreadExtractResourceZip: ", error.what());
  }
  ChangeStatus([](Status& status) { status = {status.current, status.total, kFinished, false}; });
}

bool PackageExtraction::Unpack(const std::stop_token& stop, const std::string& archive, std::string folder,
                               const Names& knownNames) {
  const auto count = [&](const std::string& entryName, const std::string& dataName) {
    if (!knownNames.contains(dataName)) return;
    const std::lock_guard lock(mMutex);
    if (mStatus.current < mStatus.total) ++mStatus.current;
    mStatus.info = entryName;
    mCurExtractList.insert(dataName);
  };
  return ZipUnpacking{archive, XAppVariant::AppDocumentPath(), std::move(folder), false, count}.Run(stop);
}

Task PackageExtraction::FollowWorker() {
  for (Status status = GetStatus(); status.info != kWorkerFailed; status = GetStatus()) {
    Guarded([&] { mOnExtractCallback(status.current, status.total, status.info); });
    if (status.current >= status.total) break;
    co_await NextFrame();
  }
  // The worker can still fail when the count is full.
  do co_await EndOfFrame();
  while (IsRunning());
  if (GetStatus().info == kWorkerFailed) {
    co_await CopyFiles(false);
  } else {
    Finish();
  }
}

Task PackageExtraction::CopyFiles(bool isOnDemand) {
  const unsigned run = mRun;
  const XDataJson::FileList files = isOnDemand ? XDataJson::extracts : XDataJson::files;
  const int batch = files.size() / (isOnDemand ? 100 : 120);
  ChangeStatus([&](Status& status) {
    if (isOnDemand) status = {.total = static_cast<int>(files.size())};
    status.isRunning = true;
  });

  int copied = batch;
  bool hasCopied = false;
  for (const auto& file : files) {
    // A record that can never be copied counts as done, or the progress would never reach its total. One
    // that is extracted already is passed over: the worker that this run may follow has counted it.
    if (!file || !CheckStaysInside(file->name)) {
      CountFile(file ? file->name : "");
      if (run != mRun) co_return;
      continue;
    }
    if (IsExtracted(file->name)) continue;
    const std::string name = file->name;
    const std::string source = XAppVariant::AppDataPath() + name;
    const std::string target = XAppVariant::AppUpdateDataPath() + name;
    const bool isAndroid = CurrentPlatform() == Platform::Android;
    const bool isWanted = isOnDemand || Contains(name, XDataFile::kFirstFolder);
    if ((isAndroid || isWanted) && IsFile(target)) continue;

    bool isSaved = true;
    if (isWanted && isAndroid) {
      const auto request = HttpRequest::Load(source);
      co_await request;
      isSaved = SaveFetched(*request, target);
    } else if (isWanted) {
      isSaved = CopyWhole(source, target);
      if (++copied > batch) {
        copied = 0;
        co_await NextFrame();
      }
    }
    if (!isSaved) {
      ChangeStatus([&](Status& status) {
        status = {status.current, status.total, "error: save file not ok! filename:" + name, false};
      });
      ReportProgress();
      co_return;
    }
    if (isWanted) MarkExtracted(name);
    hasCopied |= isWanted;
    CountFile(name);
    if (run != mRun) co_return;
  }

  if (isOnDemand && !hasCopied) {
    ChangeStatus([](Status& status) {
      status = {status.total, status.total, "finish: extract no file!", true};
    });
    ReportProgress();
  }
  if (run == mRun) Finish();
}

void PackageExtraction::CountFile(const std::string& name) {
  ChangeStatus([&](Status& status) {
    ++status.current;
    status.info = name;
  });
  ReportProgress();
}

}  // namespace XFrameWork
