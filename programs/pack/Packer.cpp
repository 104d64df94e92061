/*
 * Packs a game in a staging folder inside OUT and moves the result into place as the last step.
 * PackGame has a BundleBuilder write the bundles there, Assemble wraps or zips them as the form
 * asks, and MoveOver swaps the result with what stood at the destination. Until that swap the
 * earlier output is untouched, and the staging folder is removed however the run ends.
 */
#include "pack/Packer.h"

#include "core/config/XAppConst.h"
#include "core/hash/XMd5.h"
#include "core/io/PathText.h"
#include "core/io/XFileUtil.h"
#include "engine/base/ScopeExit.h"
#include "engine/base/ToText.h"
#include "engine/reflect/Json.h"
#include "pack/BundleBuilder.h"
#include "pack/ZipWriter.h"
#include "resources/files/XDataFile.h"
#include "resources/files/XDataJsonInfo.h"

namespace Pack {
namespace {

using namespace Engine;
using namespace XFrameWork;
namespace fs = std::filesystem;

// The manifest's sizes are 32-bit.
int Saturated(uint64_t size) { return std::min<uint64_t>(size, INT32_MAX); }

// Writes the wrapped copy of one bundle and describes it. The data name may contain a folder,
// which has to exist before the file is built. The field data is the MD5 of the wrapped file and
// hash that of the bundle before wrapping, so the two differ in what they cover.
std::shared_ptr<XDataJsonFileInfo> Wrap(const std::string& bundlePath, const std::string& dataFolder) {
  const auto file = std::make_shared<XDataJsonFileInfo>();
  file->name = XDataFile::BundleName2DataName(PathText::FileName(bundlePath));
  const std::string dataPath = dataFolder + '/' + file->name;
  XFileUtil::DirectoryCreate(PathText::Folder(dataPath));
  file->size = Saturated(XDataFile::BuildDataFile(bundlePath, dataPath));
  file->data = XMd5::md5FromFile(dataPath);
  file->hash = XMd5::md5FromFile(bundlePath);
  return file;
}

void WriteDataFolder(const std::string& bundleFolder, const std::string& dataFolder,
                     const GameSettings& settings) {
  XDataJsonInfo manifest{{settings.appVer, settings.resVer, settings.resKey, settings.resTime}};
  uint64_t totalSize = 0;
  for (const std::string& name : ListFilesBelow(bundleFolder)) {
    const auto file = manifest.files.emplace_back(Wrap(bundleFolder + '/' + name, dataFolder));
    // The beginnings are compared with the bundle's own name, not with its data name. The same
    // entry is then shared by both lists.
    if (std::ranges::any_of(settings.extracts,
                            [&](const std::string& start) { return name.starts_with(start); }))
      manifest.extracts.push_back(file);
    // Adds 1 when the data name lies in the first folder, and 0 otherwise.
    manifest.firstCount += file->name.starts_with(XDataFile::kFirstFolder);
    totalSize += file->size;
  }
  manifest.fileCount = manifest.files.size();
  // The sum is kept in 64 bits and cut only here: two files of 1,500,000,000 bytes give
  // 2,147,483,647 and not a negative number.
  manifest.dataTotalSize = Saturated(totalSize);
  ReplaceFile(Concat(dataFolder, '/', XAppConst::DataJsonFullName), AsBytes(ToJson(manifest)));
}

void WriteAndroidPackage(const std::string& dataFolder, const std::string& path) {
  std::map<std::string, std::string> entries;
  for (const std::string& name : ListFilesBelow(dataFolder))
    entries["assets/data/" + name] = dataFolder + '/' + name;
  WriteZip(path, entries);
}

// Gives the path of the finished folder or file.
std::string Assemble(Form form, const std::string& bundleFolder, const std::string& staging,
                     const GameSettings& settings) {
  if (form == Form::Bundles) return bundleFolder;
  WriteDataFolder(bundleFolder, staging + "/data", settings);
  if (form == Form::Package) return staging + "/data";
  WriteAndroidPackage(staging + "/data", staging + "/package");
  return staging + "/package";
}

// Must agree with Assemble on whether a form yields a folder or a file, because MoveOver renames
// the one to the other.
std::string Destination(Form form, const std::string& out) {
  if (form == Form::Bundles) return Concat(out, '/', XAppConst::LocalBundlesRoot);
  if (form == Form::AndroidPackage) return out + "/base.apk";
  return Concat(out, '/', XAppConst::Streamingassets, '/', XAppConst::BundleDataDirName);
}

// What stood there goes to `aside`, and comes back when the move fails.
void MoveOver(const std::string& from, const std::string& to, const std::string& aside) {
  XFileUtil::DirectoryCreate(PathText::Folder(to));
  std::error_code reason, ignored;
  // A folder cannot be renamed onto one that has contents, so the old one must leave first. The
  // result is ignored because on a first run there is nothing to move.
  fs::rename(to, aside, ignored);
  fs::rename(from, to, reason);
  if (!reason) return;
  fs::rename(aside, to, ignored);
  ThrowIoError("replace", to, reason);
}

}  // namespace

Report PackGame(const std::string& source, const std::string& out, Form form) {
  if (!IsFile(source + "/lua/main.lua")) throw IoError(source + " is no game folder: it has no lua/main.lua");
  if (out.empty()) throw ArgumentError("out", "no folder is named");
  const GameSettings settings = GameSettings::Read(source);
  // Clashing names throw here, before anything has been written to OUT.
  BundleBuilder builder(source, settings);
  Report report{Destination(form, out), builder.ScriptCount(), builder.AssetCount()};

  const std::string staging = out + "/.packing";
  // Runs at once, to clear what an interrupted run left behind, and again when the function is
  // left, also by an exception.
  const auto removeStaging = [&] { XFileUtil::DirectoryDelete(staging, false); };
  removeStaging();
  const ScopeExit cleanUp(removeStaging);
  const std::string bundleFolder = staging + "/bundles";
  XFileUtil::DirectoryCreate(bundleFolder);
  // The bytes are counted as the builder gives them, before wrapping, so they can differ from the
  // size of the finished package.
  builder.Build([&](const std::string& name, ByteSpan bytes) {
    ReplaceFile(bundleFolder + '/' + name, bytes);
    ++report.bundles;
    report.bytes += bytes.size();
  });
  // The previous output is put aside within the staging folder, so the clean-up deletes it after a
  // successful move. After a failed move, MoveOver has already tried to put it back.
  MoveOver(Assemble(form, bundleFolder, staging, settings), report.path, staging + "/previous");
  return report;
}

}  // namespace Pack
