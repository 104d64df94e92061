/*
 * Reads, writes, copies, moves and deletes single files, and publishes the class to scripts.
 * Writes and copies make the destination's folder first and turn an Error into a log entry and a
 * false result, while a move or a delete lets the Error out to the caller. Near the end, small
 * adapters reshape the calls whose containers or out-parameters differ for scripts, and Describe
 * binds those in place of the class's own methods.
 */
#include "core/io/XFileUtil.h"

#include "core/io/PathText.h"
#include "core/log/XLog.h"
#include "engine/base/Files.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Unicode.h"
#include "engine/script/Class.h"

namespace XFrameWork {
namespace {

namespace fs = std::filesystem;
using namespace Engine;

void MakeFolderOf(std::string_view path) { XFileUtil::DirectoryCreate(PathText::Folder(path)); }

std::string WithMark(std::string_view text, bool wanted) {
  return std::string(wanted ? kUtf8Mark : "").append(text);
}

// Runs a write to `path` once its folder is there, and logs a failure with the paths in `detail`.
template <class Write>
bool TryWrite(std::string_view path, Write write, std::string_view detail) {
  try {
    MakeFolderOf(path);
    write();
    return true;
  } catch (const Error& error) {
    XLog::LogError(error.Message(), " | ", detail);
    return false;
  }
}

void RemoveIfFile(std::string_view path) {
  std::error_code reason;
  // A path that is missing or is no file leaves `reason` clear, so having nothing to delete is not
  // a failure.
  if (IsFile(path)) fs::remove(path, reason);
  if (reason) ThrowIoError("delete", path, reason);
}

void MoveOver(std::string_view from, std::string_view to) {
  std::error_code reason;
  fs::rename(from, CheckedPath(to), reason);
  // A rename cannot cross file systems, so there the content is written anew. The source is
  // removed last: if ReplaceFile throws, it is still there.
  if (reason == std::errc::cross_device_link) {
    ReplaceFile(to, ReadFile(from));
    RemoveIfFile(from);
  } else if (reason) {
    ThrowIoError("move a file to", to, reason);
  }
}

}  // namespace

bool XFileUtil::FileWriteText(std::string_view filepath, std::string_view contents, bool bBom) {
  return TryWrite(
      filepath, [&] { ReplaceFile(filepath, AsBytes(WithMark(contents, bBom))); }, filepath);
}

bool XFileUtil::FileWriteUnicode(std::string_view filepath, std::string_view contents) {
  // The mark is added while the text is still UTF-8, so the conversion turns it into the UTF-16
  // mark along with the rest.
  return FileWriteBytes(filepath, ToUtf16LittleEndian(WithMark(contents, true)));
}

bool XFileUtil::FileAppendText(std::string_view filepath, std::string_view contents, bool bBom) {
  const auto append = [&] {
    File file(filepath, File::Mode::Append, File::Access::Write);
    // A mark belongs only at the very start of a file, so text added to a file with content goes
    // without one even when `bBom` is set.
    file.Write(AsBytes(WithMark(contents, bBom && file.Length() == 0)));
    file.Close();
  };
  return TryWrite(filepath, append, filepath);
}

bool XFileUtil::FileWriteBytes(std::string_view filepath, ByteSpan bytes) {
  try {
    MakeFolderOf(filepath);
    ReplaceFile(filepath, bytes);
    return true;
  } catch (const Error& error) {
    XLog::LogFailure(error);
    return false;
  }
}

bool XFileUtil::FileCopy(std::string_view srcPath, std::string_view destPath, bool bOverWrite) {
  const auto copy = [&] {
    std::error_code reason;
    // Without overwriting, copy_file reports an existing destination as an error, so that case is
    // logged and gives false too.
    fs::copy_file(CheckedPath(srcPath), CheckedPath(destPath),
                  bOverWrite ? fs::copy_options::overwrite_existing : fs::copy_options::none, reason);
    if (reason) ThrowIoError("copy", srcPath, reason);
  };
  return TryWrite(destPath, copy, XString::StringConcat(srcPath, " -> ", destPath));
}

bool XFileUtil::FileMove(std::string_view s1, std::string_view s2) {
  if (!IsFile(s1)) return false;
  // Asked before the move, since afterwards `s2` exists in either case.
  const bool replaces = IsFile(s2);
  // When both paths name one file there is nothing to move, and going on would delete that file's
  // own ".meta" as if a replaced file had left it behind.
  if (std::error_code ignored; replaces && fs::equivalent(s1, s2, ignored)) return true;
  MakeFolderOf(s2);
  MoveOver(s1, s2);
  if (replaces) RemoveIfFile(std::string(s2) + ".meta");
  return true;
}

// The companion goes even when the file itself is already missing, but stays when deleting the
// file throws.
void XFileUtil::FileDelete(std::string_view filePath) {
  RemoveIfFile(filePath);
  RemoveIfFile(std::string(filePath) + ".meta");
}

std::string XFileUtil::FileReadText(std::string_view filepath) {
  return IsFile(filepath) ? DecodeText(ReadFile(filepath)) : "";
}

SharedBytes XFileUtil::FileReadBytes(std::string_view filepath) {
  return IsFile(filepath) ? std::make_shared<Bytes>(ReadFile(filepath)) : nullptr;
}

bool XFileUtil::FileExists(std::string_view filePath) { return IsFile(filePath); }
bool XFileUtil::DirectoryExists(std::string_view path) { return IsFolder(path); }
int64_t XFileUtil::GetFileSize(std::string_view filePath) {
  std::error_code reason;
  // On failure file_size sets `reason` and returns the largest unsigned value, so the size counts
  // only while `reason` is clear. A missing file gives 0, as an empty one does.
  const int64_t size = IsFile(filePath) ? fs::file_size(filePath, reason) : 0;
  return reason ? 0 : size;
}

namespace {

// Scripts pass a table from file name to path where the framework passes an XKVList.
template <class... Filters>
struct ScriptCollectors {
  using Table = OrderedMap<std::string, std::string>;

  // With `bList` set the paths go straight to `fileList`, `found` stays empty and the loop does
  // nothing. Otherwise the pairs gathered in `found` are carried over to the script's table. The
  // result is FileCollect's, which counts `fileList` and not the table.
  static int Collect(XFileUtil::Paths& fileList, Table& fileDict, std::string_view path, bool bList,
                     const Filters&... filters) {
    XFileUtil::PathsByName found;
    const int count = XFileUtil::FileCollect(fileList, found, path, bList, filters...);
    for (int i = 0; i < found.Count(); ++i) fileDict.try_emplace(found.GetKeyAt(i), found.GetValueAt(i));
    return count;
  }
  static int CollectDict(Table& fileDict, std::string_view path, const Filters&... filters) {
    XFileUtil::Paths unused;
    Collect(unused, fileDict, path, false, filters...);
    // Collect's result would be the size of `unused`, which stays empty in this mode, so the table
    // is counted instead.
    return fileDict.size();
  }
};
using Filter = XFileUtil::Filter;
using Collectors = ScriptCollectors<Filter, Filter, Filter, Filter, Filter, Filter>;

// Returns the two out-parameters of PathToFolderAndFile as one pair for the script binding.
std::pair<std::string, std::string> FolderAndFile(std::string_view fullPath) {
  std::pair<std::string, std::string> parts;
  XFileUtil::PathToFolderAndFile(fullPath, parts.first, parts.second);
  return parts;
}

}  // namespace

ENGINE_ENUM(SearchOption, "XFrameWork.SearchOption", TopDirectoryOnly, AllDirectories);

void XFileUtil::Describe(Class<XFileUtil>& c) {
  c.Publish("XFrameWork.XFileUtil");
  c.Field<&XFileUtil::StringListEmpty>("StringListEmpty");
  c.Method<&XFileUtil::FileWriteText>("FileWriteText");
  c.Method<&XFileUtil::FileWriteUnicode>("FileWriteUnicode");
  c.Method<&XFileUtil::FileAppendText>("FileAppendText");
  c.Method<&XFileUtil::FileWriteBytes>("FileWriteBytes");
  c.Method<&XFileUtil::FileCopy>("FileCopy");
  c.Method<&XFileUtil::FileMove>("FileMove");
  c.Method<&XFileUtil::FileDelete>("FileDelete");
  c.Method<&XFileUtil::DirectoryCreate>("DirectoryCreate");
  c.Method<&XFileUtil::FileReadText>("FileReadText");
  c.Method<&XFileUtil::FileReadBytes>("FileReadBytes");
  c.Method<&XFileUtil::FileExists>("FileExists");
  c.Method<&XFileUtil::DirectoryExists>("DirectoryExists");
  c.Method<&XFileUtil::GetFileSize>("GetFileSize");
  c.Method<&XFileUtil::DirectoryDelete>("DirectoryDelete");
  c.Method<&XFileUtil::FolderCopy>("FolderCopy");
  c.Method<&XFileUtil::FileFind>("FileFind");
  c.Method<&XFileUtil::DirectoryTopFileList>("DirectoryTopFileList");
  c.Method<&XFileUtil::SortStringName>("SortStringName");
  c.Method<&XFileUtil::SortStringLength>("SortStringLength");
  c.Method<&XFileUtil::FileCollectList>("FileCollectList");
  c.Method<&Collectors::CollectDict>("FileCollectDict");
  c.Method<&Collectors::Collect>("FileCollect");
  c.Method<&XFileUtil::PathHavDirSeparator>("PathHavDirSeparator");
  c.Method<&XFileUtil::PathAddDirSeparator>("PathAddDirSeparator");
  c.Method<&XFileUtil::PathDelDirSeparator>("PathDelDirSeparator");
  c.Method<&XFileUtil::PathConcat>("PathConcat");
  c.Method<&XFileUtil::PathDelLastDirSeparator>("PathDelLastDirSeparator");
  c.Method<&XFileUtil::PathDelLastDirSection>("PathDelLastDirSection");
  c.Method<&XFileUtil::PathGetFirstDirSection>("PathGetFirstDirSection");
  // An absent path counts as empty text, which gives an empty section.
  c.Method<[](std::optional<std::string_view> path) { return PathGetLastDirSection(path.value_or("")); }>(
      "PathGetLastDirSection");
  c.Method<&FolderAndFile>("PathToFolderAndFile");
}
ENGINE_CLASS(XFileUtil);

}  // namespace XFrameWork
