#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/containers/XKVList.h"
#include "engine/base/Bytes.h"
#include "engine/reflect/ClassInfo.h"

namespace Engine {
class RenderTexture;
}

namespace XFrameWork {

enum class SearchOption { TopDirectoryOnly, AllDirectories };

// Files, folders and path texts. The separator is "/"; a backslash counts only where that is said.
// Listings are sorted by name and pass over symbolic links.
class XFileUtil {
 public:
  using Paths = std::vector<std::string>;
  using PathsByName = XKVList<std::string, std::string>;
  // An absent filter lets everything pass, which an empty `targetExt` or `targetFolder` does not.
  using Filter = std::optional<std::vector<std::string>>;

  static void Describe(Engine::Class<XFileUtil>& c);

  // What the listings give for a missing folder. Main thread only.
  static inline Paths StringListEmpty;

  // These make missing folders. A failure is logged, gives false and leaves an old file whole.
  static bool FileWriteText(std::string_view filepath, std::string_view contents, bool bBom);
  // UTF-16, little-endian, with a mark.
  static bool FileWriteUnicode(std::string_view filepath, std::string_view contents);
  static bool FileAppendText(std::string_view filepath, std::string_view contents, bool bBom);
  static bool FileWriteBytes(std::string_view filepath, Engine::ByteSpan bytes);
  static bool SaveRenderTextureToPNG(Engine::RenderTexture& rt, std::string_view filePath);
  static bool FileCopy(std::string_view srcPath, std::string_view destPath, bool bOverWrite);

  // These throw their failures. Deleting or replacing a file takes its ".meta" companion too.
  // False when `s1` is missing.
  static bool FileMove(std::string_view s1, std::string_view s2);
  static void FileDelete(std::string_view filePath);
  static void DirectoryCreate(std::string_view dirPath);
  // UTF-8 unless a mark says otherwise; empty for a missing file.
  static std::string FileReadText(std::string_view filepath);
  // Null for a missing file.
  static Engine::SharedBytes FileReadBytes(std::string_view filepath);

  static bool FileExists(std::string_view filePath);
  static bool DirectoryExists(std::string_view path);
  static int64_t GetFileSize(std::string_view filePath);

  // Logs a failure and stops there.
  static void DirectoryDelete(std::string_view dirPath, bool bExceptTop);
  // Its folder filters test parts of the whole folder path. False when any file was not copied.
  static bool FolderCopy(std::string_view srcPath, std::string_view destPath, bool bClearDest,
                         const Filter& ignoreExt = {}, const Filter& targetExt = {},
                         const Filter& ignoreFileTitle = {}, const Filter& targetFileTitle = {},
                         const Filter& ignoreFolder = {}, const Filter& targetFolder = {});

  // `filter` may hold "*" and "?"; "*.*" stands for every file.
  static Paths FileFind(std::string_view path, std::string_view filter, SearchOption searchOp);
  static Paths DirectoryTopFileList(std::string_view dirPath, bool bSortByName);
  static int SortStringName(std::string_view s1, std::string_view s2);
  // The longer text comes first.
  static int SortStringLength(std::string_view s1, std::string_view s2);

  // The folder filters of these three test exact names, level by level. They return the new count of the
  // collection, FileCollect that of `fileList` in either mode.
  static int FileCollectList(Paths& fileList, std::string_view path, const Filter& ignoreExt = {},
                             const Filter& ignoreFolder = {}, const Filter& targetExt = {},
                             const Filter& targetFolder = {}, const Filter& ignoreFileTitle = {},
                             const Filter& targetFileTitle = {});
  static int FileCollectDict(PathsByName& fileDict, std::string_view path, const Filter& ignoreExt = {},
                             const Filter& ignoreFolder = {}, const Filter& targetExt = {},
                             const Filter& targetFolder = {}, const Filter& ignoreFileTitle = {},
                             const Filter& targetFileTitle = {});
  static int FileCollect(Paths& fileList, PathsByName& fileDict, std::string_view path, bool bList,
                         const Filter& ignoreExt = {}, const Filter& ignoreFolder = {},
                         const Filter& targetExt = {}, const Filter& targetFolder = {},
                         const Filter& ignoreFileTitle = {}, const Filter& targetFileTitle = {});

  // These four refuse an empty path.
  static bool PathHavDirSeparator(std::string_view path);
  static std::string PathAddDirSeparator(std::string_view path);
  static std::string PathDelDirSeparator(std::string_view path);
  static std::string PathConcat(std::string_view path, std::string_view next);
  // These four turn backslashes into "/" first.
  static std::string PathDelLastDirSeparator(std::string_view path);
  // "a/b/c/" gives "a/b/", and "a" gives "a".
  static std::string PathDelLastDirSection(std::string_view path);
  static std::string PathGetFirstDirSection(std::string_view path);
  static std::string PathGetLastDirSection(std::string_view path);
  // "ui/x.png" gives "ui/" and "x.png"; "/x" gives "" and "/x".
  static void PathToFolderAndFile(std::string_view fullPath, std::string& bundlePath, std::string& assetPath);
};

}  // namespace XFrameWork
