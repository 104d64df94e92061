/*
 * Derives from a bundle's name its data name, its paths and its container, and writes data files
 * accordingly. Names with the script marker go through a keyed stream, videos stay bare, and the
 * rest get a head and filler in front. XAssetBundle reads with the same key and offset functions,
 * so a change to them makes existing data files unreadable.
 */
#include "resources/files/XDataFile.h"

#include "core/config/XAppVariant.h"
#include "core/hash/XMd5.h"
#include "core/io/PathText.h"
#include "core/io/XFileUtil.h"
#include "core/log/XLog.h"
#include "engine/base/Strings.h"
#include "engine/base/Unicode.h"
#include "resources/XResourceManager.h"
#include "resources/files/XDataJson.h"
#include "resources/files/XDataStreams.h"

namespace XFrameWork {

using namespace Engine;

// The head's length is part of each offset, and so of the stored layout.
static_assert(XDataFile::OffsetEncryptHeadKey.size() == 19);
static_assert(XDataFile::ZeltoHeadVersionNew.size() == 11 && XDataFile::ZeltoHeadVersionOld.size() == 11);

bool XDataFile::IsStreamEncrypt(std::string_view bundleName) {
  return Contains(bundleName, mStreamEncryptFileKey);
}

bool XDataFile::IsVidioFile(std::string_view bundleName) { return Contains(bundleName, mVidioFileKey); }

std::string XDataFile::BundleName2DataName(std::string_view bundleName) {
  const std::string digest = XMd5::md5FromString(bundleName);
  if (IsStreamEncrypt(bundleName) || IsVidioFile(bundleName)) return Concat(kFirstFolder, digest);
  // A digest that begins with 3f is stored as "3/3f...".
  return Concat(digest[0], '/', digest);
}

uint8_t XDataFile::BundleName2EncryptKey(std::string_view bundleName) {
  const ByteSpan bytes = AsBytes(bundleName);
  // The return type keeps the low eight bits. "lua_main.ab" gives 11 + 109 + 97 + 110 = 327, hence
  // 71; "lua_main" has just 8 bytes and gives 8.
  return Utf16Length(bundleName) + (bytes.size() > 8 ? bytes[4] + bytes[5] + bytes[7] : 0);
}

int XDataFile::GetEncryptOffset(std::string_view bundleName) {
  // A name of 20 units gives 19 + 6 = 25.
  return OffsetEncryptHeadKey.size() + Utf16Length(bundleName) / 3;
}

std::string XDataFile::GetDataLocalPath(std::string_view bundleName) {
  return XAppVariant::AppUpdateDataPath() + BundleName2DataName(bundleName);
}

std::string XDataFile::GetDataApkPath(std::string_view bundleName) {
  return XAppVariant::AppDataPath() + BundleName2DataName(bundleName);
}

std::string XDataFile::GetDataExistsPath(std::string_view bundleName) {
  if (std::string path = GetDataLocalPath(bundleName); IsFile(path)) return path;
  return IsBundleInApk(bundleName) ? GetDataApkPath(bundleName) : "";
}

bool XDataFile::IsBundleInLocal(std::string_view bundleName) {
  const auto manager = XResourceManager::Instance();
  // Asked before the disk, as an older copy may lie there while the extraction has yet to replace
  // it. Without a manager the disk alone decides.
  if (manager && !manager->IsDataExtract(BundleName2DataName(bundleName))) return false;
  return IsFile(GetDataLocalPath(bundleName));
}

bool XDataFile::IsBundleInApk(std::string_view bundleName) { return XDataJson::IsBundleExist(bundleName); }

bool XDataFile::IsResInLocal(std::string_view bundleName) {
  return IsFile(Concat(XAppVariant::LocalBundlesRoot(), bundleName));
}

Bytes XDataFile::EncryptByOffset(std::string_view bundleName, ByteSpan bundleBytes) {
  Bytes container = ToBytes(OffsetEncryptHeadKey);
  // Growing to the offset leaves filler between the head and the bundle.
  container.resize(GetEncryptOffset(bundleName));
  container.insert(container.end(), bundleBytes.begin(), bundleBytes.end());
  return container;
}

int64_t XDataFile::BuildDataFile(const std::string& bundlePath, const std::string& dataPath) {
  if (!IsFile(bundlePath)) {
    XLog::LogWarning("file not found | ", bundlePath);
    return 0;
  }
  // Deleted before the read, so an empty bundle leaves no old data file behind. A missing bundle
  // returned earlier and leaves it alone.
  XFileUtil::FileDelete(dataPath);
  Bytes bytes = ReadFile(bundlePath);
  if (bytes.empty()) {
    XLog::LogWarning("file size = 0 | ", bundlePath);
    return 0;
  }

  const std::string_view name = PathText::FileName(bundlePath);
  if (IsStreamEncrypt(name)) {
    XDataFileStream(dataPath, File::Mode::CreateNew, BundleName2EncryptKey(name)).Write(bytes);
  } else {
    if (!IsVidioFile(name)) bytes = EncryptByOffset(name, bytes);
    ReplaceFile(dataPath, bytes);
  }
  // With an offset container this includes head and filler: 100 bytes under a name of 20 units
  // count as 125.
  return bytes.size();
}

}  // namespace XFrameWork
