/*
 * Streams the entries of a zip into a folder and reports each file written. A name is brought to
 * forward slashes, matched with the prefix and checked before a path is built from it. A stop
 * returns false, while lack of room throws; skipped entries do not change the result.
 */
#include "resources/extraction/ZipUnpacking.h"

#include <sys/resource.h>

#include "core/io/PathText.h"
#include "core/io/XFileUtil.h"
#include "core/log/XLog.h"
#include "engine/base/Files.h"
#include "engine/base/Strings.h"
#include "engine/base/Unicode.h"
#include "engine/base/ZipArchive.h"

namespace XFrameWork {
namespace {

using namespace Engine;

std::string LastTwoSections(const std::string& name) {
  // "a/b/c.txt" gives "b/c.txt". A name with its only slash in front is returned whole, as last -
  // 1 would wrap around.
  const size_t last = name.rfind('/');
  return last == name.npos || last == 0 ? name : name.substr(name.rfind('/', last - 1) + 1);
}

// The free space of the folder's file system, and no more than this process may write to one file.
uint64_t RoomIn(std::string_view folder) {
  std::error_code unknown;
  uint64_t room = std::filesystem::space(CheckedPath(folder), unknown).available;
  // A file system that cannot be asked does not block unpacking.
  if (unknown) room = UINT64_MAX;
  if (rlimit limit; getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY)
    room = std::min<uint64_t>(room, limit.rlim_cur);
  return room;
}

}  // namespace

bool CheckStaysInside(std::string_view name) {
  const std::vector<std::string> sections = Split(PathText::WithForwardSlashes(name), '/');
  const bool isAbsolute = sections[0].empty() || sections[0].ends_with(':');
  // Only a whole ".." section counts, so "a..b/c" passes. A path handed to the system ends at a
  // NUL, and so would differ from the name checked here.
  if (!isAbsolute && std::ranges::count(sections, "..") == 0 && name.find('\0') == name.npos) return true;
  XLog::LogError("name leaves the target folder, skipped | ", name);
  return false;
}

bool ZipUnpacking::Run(const std::stop_token& stop) const {
  const ZipArchive zip(archive);
  XFileUtil::DirectoryCreate(destination);
  for (const std::string& entry : zip.Names()) {
    if (stop.stop_requested()) return false;
    const std::string name = PathText::WithForwardSlashes(entry);
    if (!name.starts_with(prefix) || !CheckStaysInside(name)) continue;
    // The archive is asked by its own spelling of the name, not by the changed one.
    if (zip.IsLink(entry)) {
      XLog::LogError("link in zip, skipped | ", name);
      continue;
    }
    const std::string target = XFileUtil::PathConcat(destination, name);
    XFileUtil::DirectoryCreate(PathText::Folder(target));
    // Folder entries have no content to write. Neither they nor files that are kept reach onFile.
    if (name.ends_with('/') || (!overwrites && IsFile(target))) continue;
    // A few KiB of a zip can unpack to gigabytes. What is read never passes the stated size.
    if (const uint64_t size = zip.Size(entry), room = RoomIn(PathText::Folder(target)); size > room) {
      throw IoError(Concat("cannot unpack '", name, "' in '", archive, "': it unpacks to ", size,
                           " bytes, and its folder has room for ", room));
    }
    ReplaceFileWith(target, [&](File& file) { zip.Read(entry, [&](ByteSpan piece) { file.Write(piece); }); });
    // Only the reported names are lower-cased; the file keeps the case of its entry.
    const std::string lowerCase = ToLower(name);
    onFile(lowerCase, LastTwoSections(lowerCase));
  }
  return true;
}

}  // namespace XFrameWork
