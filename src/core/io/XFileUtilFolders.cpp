/*
 * Lists, copies, searches and deletes folders. Listing reads a single folder, and two recursions
 * build on it: Walk enters each subfolder and leaves the choice to its visitor, while Collect does
 * not enter a subfolder that its filters refuse. FolderCopy and FileFind use the first, the
 * FileCollect family the second. Reading a folder that cannot be listed throws, so the public
 * listings test IsFolder beforehand.
 */
#include <algorithm>

#include <fnmatch.h>

#include "core/io/PathText.h"
#include "core/io/XFileUtil.h"
#include "core/log/XLog.h"
#include "engine/base/Files.h"
#include "engine/base/Strings.h"

namespace XFrameWork {
namespace {

namespace fs = std::filesystem;
using namespace Engine;
using Filter = XFileUtil::Filter;
using Paths = XFileUtil::Paths;

std::vector<fs::directory_entry> Entries(std::string_view folder) {
  std::vector<fs::directory_entry> entries;
  std::error_code reason;
  // A failing step makes the iterator equal to the end, so `reason` is what tells a failure from a
  // finished listing. Gathering the entries first also lets DirectoryDelete remove them without
  // changing a folder that is still being read.
  for (fs::directory_iterator at(CheckedPath(folder), reason), end; at != end; at.increment(reason)) {
    entries.push_back(*at);
  }
  if (reason) ThrowIoError("list", folder, reason);
  return entries;
}

// What lies directly in a folder. Every path begins with the folder's, exactly as that was given.
struct Listing {
  explicit Listing(std::string_view folder) {
    std::error_code vanished;
    for (const fs::directory_entry& entry : Entries(folder)) {
      // Tested first because is_directory follows links: a link to a parent folder would otherwise
      // send Walk and Collect round in circles.
      if (entry.is_symlink(vanished)) continue;
      if (entry.is_directory(vanished)) folders.push_back(entry.path());
      if (entry.is_regular_file(vanished)) files.push_back(entry.path());
    }
    // The system gives entries in no fixed order.
    std::ranges::sort(files);
    std::ranges::sort(folders);
  }

  Paths files;
  Paths folders;
};

// Visits the folder, and then each one below it.
void Walk(const std::string& folder, const std::function<void(const std::string&, const Listing&)>& visit) {
  const Listing listing(folder);
  visit(folder, listing);
  for (const std::string& below : listing.folders) Walk(below, visit);
}

void RemoveTree(const fs::path& path) {
  std::error_code reason;
  fs::remove_all(path, reason);
  if (reason) ThrowIoError("delete", path.native(), reason);
}

// Resolves the links in `folder`, then climbs from it towards the root and compares each step with
// `outer`. For "/a/b/c" and "/a" it tests "/a/b/c", "/a/b" and "/a", and the last one matches. An
// `outer` that does not exist gives false.
bool IsSameOrInside(std::string_view folder, std::string_view outer) {
  std::error_code missing;
  for (fs::path at = fs::canonical(folder, missing); at.has_relative_path(); at = at.parent_path()) {
    if (fs::equivalent(at, CheckedPath(outer), missing)) return true;
  }
  return false;
}

// Whole names are compared, and `ignore` wins over `target`. Extensions keep their dot here, so a
// filter entry must be ".png" and not "png".
bool PassesByName(std::string_view name, const Filter& ignore, const Filter& target) {
  const auto lists = [&](const Filter& filter) { return std::ranges::find(*filter, name) != filter->end(); };
  return !(ignore && lists(ignore)) && (!target || lists(target));
}

// One `ignore` entry found in the text refuses it, but `target` needs all of its entries there:
// {"ui", "big"} passes "ui_big" and refuses "ui_small". Unlike in PassesByName, an empty `target`
// list passes every text.
bool PassesByParts(std::string_view text, const Filter& ignore, const Filter& target) {
  const auto isPart = [&](const std::string& entry) { return Contains(text, entry); };
  return !(ignore && std::ranges::any_of(*ignore, isPart)) &&
         (!target || std::ranges::all_of(*target, isPart));
}

struct Filters {
  bool PassFile(std::string_view path) const {
    return PassesByName(PathText::Extension(path), ignoreExt, targetExt) &&
           PassesByParts(PathText::Title(path), ignoreFileTitle, targetFileTitle);
  }

  // References to the caller's filters, so a Filters must not outlive that call. They are filled
  // by position and share one type: a swapped pair would still compile, and FolderCopy takes its
  // parameters in another order than this.
  const Filter &ignoreExt, &ignoreFolder, &targetExt, &targetFolder, &ignoreFileTitle, &targetFileTitle;
};

// The folder filters are asked about subfolders only, so files directly in the starting folder are
// not subject to them. A refused folder hides what is below it: with `targetFolder` {"ui"}, "a/ui"
// is not reached, because "a" is refused.
void Collect(std::string_view folder, const Filters& filters, Paths& found) {
  const Listing listing(folder);
  for (const std::string& file : listing.files) {
    std::string path = PathText::WithForwardSlashes(file);
    if (filters.PassFile(path)) found.push_back(std::move(path));
  }
  for (const std::string& below : listing.folders) {
    if (PassesByName(PathText::FileName(below), filters.ignoreFolder, filters.targetFolder)) {
      Collect(below, filters, found);
    }
  }
}

bool CopyTree(const std::string& source, std::string_view destination, const Filters& filters) {
  // Listed in full first, because the destination may lie inside the source.
  Paths files, foldersWithoutFiles;
  Walk(source, [&](const std::string& folder, const Listing& listing) {
    // FileCopy makes the folders of the files it copies, so only folders without files need making
    // separately. They are noted before the folder filters are asked. A folder refused below loses
    // just its own files, since Walk still goes on to its subfolders.
    if (listing.files.empty()) foldersWithoutFiles.push_back(folder);
    if (!PassesByParts(TrimEnd(folder, "/"), filters.ignoreFolder, filters.targetFolder)) return;
    std::ranges::copy_if(listing.files, std::back_inserter(files),
                         [&](auto& file) { return filters.PassFile(file); });
  });
  const auto counterpart = [&](std::string_view path) {
    // Listed paths begin with `source` as it was given, so cutting off its length leaves the
    // relative part: from "a/b", "a/b/c/x.png" becomes "c/x.png".
    return XFileUtil::PathConcat(destination, TrimStart(path.substr(source.size()), "/"));
  };
  XFileUtil::DirectoryCreate(destination);
  for (const std::string& folder : foldersWithoutFiles) XFileUtil::DirectoryCreate(counterpart(folder));
  bool copiedAll = true;
  // A failed copy does not end the loop; the remaining files are still tried.
  for (const std::string& file : files) copiedAll &= XFileUtil::FileCopy(file, counterpart(file), true);
  return copiedAll;
}

}  // namespace

void XFileUtil::DirectoryCreate(std::string_view dirPath) {
  // PathText::Folder gives an empty path for a bare file name such as "x.txt", which needs no
  // folder made.
  if (dirPath.empty() || IsFolder(dirPath)) return;
  std::error_code reason;
  fs::create_directories(CheckedPath(dirPath), reason);
  if (reason) ThrowIoError("make the folder", dirPath, reason);
}

void XFileUtil::DirectoryDelete(std::string_view dirPath, bool bExceptTop) {
  try {
    // A trailing "/" would make the system look through a link.
    const std::string folder(TrimEnd(dirPath, "/"));
    // Trimming leaves nothing of "/" either, so the root is refused along with an empty path.
    if (folder.empty()) throw ArgumentError("dirPath", "no folder is named");
    if (!bExceptTop) {
      if (IsFolder(folder)) RemoveTree(folder);
      FileDelete(folder + ".meta");
    } else if (IsFolder(folder)) {
      // Uses Entries and not Listing, so that symbolic links are removed as well.
      for (const fs::path& entry : Entries(folder)) RemoveTree(entry);
    }
  } catch (const Error& error) {
    XLog::LogFailure(error);
  }
}

bool XFileUtil::FolderCopy(std::string_view srcPath, std::string_view destPath, bool bClearDest,
                           const Filter& ignoreExt, const Filter& targetExt, const Filter& ignoreFileTitle,
                           const Filter& targetFileTitle, const Filter& ignoreFolder,
                           const Filter& targetFolder) {
  if (!IsFolder(srcPath)) {
    XLog::LogError("Missing srcPath: ", srcPath);
    return false;
  }
  // This has to come before the clearing. A destination inside the source, such as "a/out" for
  // "a", is let through: it is cleared before CopyTree lists the source, so its old content is not
  // copied.
  if (bClearDest && IsSameOrInside(srcPath, destPath)) {
    XLog::LogError("clearing the destination would delete the source | ", srcPath, " -> ", destPath);
    return false;
  }
  if (bClearDest) DirectoryDelete(destPath, false);
  return CopyTree(std::string(srcPath), destPath,
                  {ignoreExt, ignoreFolder, targetExt, targetFolder, ignoreFileTitle, targetFileTitle});
}

Paths XFileUtil::FileFind(std::string_view path, std::string_view filter, SearchOption searchOp) {
  if (!IsFolder(path)) return StringListEmpty;
  // fnmatch would read "[" as the start of a character set, so it becomes "[[]", a set holding
  // just that character: "a[1]*" then finds "a[1].png". "*.*" has to become "*" to find names
  // without a dot.
  const std::string pattern = filter == "*.*" ? "*" : ReplaceAll(filter, "[", "[[]");
  Paths found;
  const auto addMatches = [&](std::string_view, const Listing& listing) {
    std::ranges::copy_if(listing.files, std::back_inserter(found), [&](const std::string& file) {
      // fnmatch needs a terminated string, which a view does not promise. FNM_NOESCAPE makes a
      // backslash in the pattern an ordinary character.
      return fnmatch(pattern.c_str(), std::string(PathText::FileName(file)).c_str(), FNM_NOESCAPE) == 0;
    });
  };
  if (searchOp == SearchOption::AllDirectories) {
    Walk(std::string(path), addMatches);
  } else {
    addMatches(path, Listing(path));
  }
  return found;
}

Paths XFileUtil::DirectoryTopFileList(std::string_view dirPath, bool bSortByName) {
  if (!IsFolder(dirPath)) return StringListEmpty;
  Paths files = Listing(dirPath).files;
  // The files are already in byte order, and the stable sort keeps that order among names that
  // collate as equal.
  if (bSortByName) std::ranges::stable_sort(files, [](auto& a, auto& b) { return SortStringName(a, b) < 0; });
  return files;
}

int XFileUtil::FileCollect(Paths& fileList, PathsByName& fileDict, std::string_view path, bool bList,
                           const Filter& ignoreExt, const Filter& ignoreFolder, const Filter& targetExt,
                           const Filter& targetFolder, const Filter& ignoreFileTitle,
                           const Filter& targetFileTitle) {
  if (!IsFolder(path)) return 0;
  Paths forPairs;
  Collect(path, {ignoreExt, ignoreFolder, targetExt, targetFolder, ignoreFileTitle, targetFileTitle},
          bList ? fileList : forPairs);
  // In list mode `forPairs` is empty and nothing is added here.
  for (const std::string& file : forPairs) fileDict.Add(std::string(PathText::FileName(file)), file);
  return fileList.size();
}

int XFileUtil::FileCollectList(Paths& fileList, std::string_view path, const Filter& ignoreExt,
                               const Filter& ignoreFolder, const Filter& targetExt,
                               const Filter& targetFolder, const Filter& ignoreFileTitle,
                               const Filter& targetFileTitle) {
  PathsByName unused;
  return FileCollect(fileList, unused, path, true, ignoreExt, ignoreFolder, targetExt, targetFolder,
                     ignoreFileTitle, targetFileTitle);
}

int XFileUtil::FileCollectDict(PathsByName& fileDict, std::string_view path, const Filter& ignoreExt,
                               const Filter& ignoreFolder, const Filter& targetExt,
                               const Filter& targetFolder, const Filter& ignoreFileTitle,
                               const Filter& targetFileTitle) {
  Paths unused;
  FileCollect(unused, fileDict, path, false, ignoreExt, ignoreFolder, targetExt, targetFolder,
              ignoreFileTitle, targetFileTitle);
  // FileCollect's own result counts `unused`, so the pairs are counted here.
  return fileDict.Count();
}

}  // namespace XFrameWork
