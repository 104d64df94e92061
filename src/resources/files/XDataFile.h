#pragma once

#include "engine/assets/BundleFormat.h"

namespace XFrameWork {

// How a bundle is stored as a data file: under which name, where, and in which container. The head and the
// key belong to the file format; neither is a secret.
class XDataFile {
 public:
  static constexpr std::string_view mStreamEncryptFileKey = "lua_";
  static constexpr std::string_view mVidioFileKey = "video_";
  static constexpr std::string_view OffsetEncryptHeadKey = "TOLVO DATA FILE 01\n";
  static constexpr std::string_view ZeltoHeadVersionNew = Engine::kBundleVersion;
  static constexpr std::string_view ZeltoHeadVersionOld = Engine::kOldBundleVersion;
  // Holds the scripts and videos, which the first run extracts.
  static constexpr std::string_view kFirstFolder = "g/";

  static bool IsStreamEncrypt(std::string_view bundleName);
  static bool IsVidioFile(std::string_view bundleName);
  static std::string BundleName2DataName(std::string_view bundleName);
  static uint8_t BundleName2EncryptKey(std::string_view bundleName);
  static int GetEncryptOffset(std::string_view bundleName);

  static std::string GetDataLocalPath(std::string_view bundleName);
  static std::string GetDataApkPath(std::string_view bundleName);
  // The first of the two that has the bundle, or "".
  static std::string GetDataExistsPath(std::string_view bundleName);

  // False while an extraction runs that has not yet produced the file.
  static bool IsBundleInLocal(std::string_view bundleName);
  // By the manifest alone; the package is not probed.
  static bool IsBundleInApk(std::string_view bundleName);
  // Among the development bundles.
  static bool IsResInLocal(std::string_view bundleName);

  static Engine::Bytes EncryptByOffset(std::string_view bundleName, Engine::ByteSpan bundleBytes);
  // Wraps the bundle, whose name is its file's. The bytes written, or 0 with a warning.
  static int64_t BuildDataFile(const std::string& bundlePath, const std::string& dataPath);
};

}  // namespace XFrameWork
