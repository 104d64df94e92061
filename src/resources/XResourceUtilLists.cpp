#include "core/io/PathText.h"
#include "core/io/XFileUtil.h"
#include "core/log/XLog.h"
#include "engine/base/Unicode.h"
#include "engine/host/Platform.h"
#include "resources/XResourceUtil.h"
#include "resources/files/XDataFile.h"

namespace XFrameWork {
namespace {

using namespace Engine;

constexpr std::string_view kAllRequests = "BundleRequestHistory.txt";
constexpr std::string_view kRequestsOutsideDefaultPart = "BundleRequestExceptPartDefault.txt";

bool KeepsLists() { return CurrentPlatform() == Platform::Desktop || CurrentPlatform() == Platform::Editor; }

void Replace(std::string_view fileName, std::string_view text) {
  XFileUtil::FileWriteText(Concat(XAppVariant::AppDocumentPath(), fileName), text, false);
}

// As UTF-16, little-endian.
void Append(std::string_view fileName, std::string_view text) {
  XFileUtil::DirectoryCreate(XAppVariant::AppDocumentPath());
  File file(Concat(XAppVariant::AppDocumentPath(), fileName), File::Mode::Append, File::Access::Write);
  const std::u16string units = (file.Length() == 0 ? u"\uFEFF" : u"") + ToUtf16(text);
  file.Write({reinterpret_cast<const uint8_t*>(units.data()), units.size() * sizeof units[0]});
}

void SaveName(std::string_view fileName, std::string_view bundleName, bool bReset) {
  if (!KeepsLists()) return;
  if (bReset) return Replace(fileName, "");
  if (!bundleName.empty()) Append(fileName, Concat(PathText::FileName(bundleName), '\n'));
}

}  // namespace

void XResourceUtil::SaveBootUpdateHistory(std::string_view bundleName, bool bReset) {
  SaveName("BootUpdateHistory.txt", bundleName, bReset);
  if (KeepsLists() && !bReset && !bundleName.empty()) XLog::Log("boot update | ", bundleName);
}

void XResourceUtil::SaveSilentUpdateList(std::string_view bundleName, bool bReset) {
  SaveName("SilentUpdateHistory.txt", bundleName, bReset);
}

void XResourceUtil::SaveBundleRequestList(std::string_view bundleName, bool bReset) {
  if (!KeepsLists()) return;
  if (bReset) {
    Replace(kAllRequests, "");
    Replace(kRequestsOutsideDefaultPart, "");
  } else if (IsResMode(XResMode::Data) && !bundleName.empty()) {
    const std::string path = XDataFile::GetDataExistsPath(bundleName);
    const std::string line =
        Concat(PathText::FileName(bundleName), '\t', IsFile(path) ? XFileUtil::GetFileSize(path) : 0, '\n');
    Append(kAllRequests, line);
    if (!IsBundleInPakPartDefault(bundleName)) Append(kRequestsOutsideDefaultPart, line);
  }
}

void XResourceUtil::SaveBundleGroupStatus(std::string_view fileTitle, std::string_view text, bool bAppend) {
  if (!KeepsLists()) return;
  (bAppend ? Append : Replace)(Concat(fileTitle.empty() ? "BundleGroupStatus" : fileTitle, ".txt"), text);
}

}  // namespace XFrameWork
