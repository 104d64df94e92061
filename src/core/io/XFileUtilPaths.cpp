/*
 * Joins and cuts path texts without touching the disk. The functions that add or remove a
 * separator rest on PathHavDirSeparator, which is where an empty path is refused.
 */
#include "core/io/PathText.h"
#include "core/io/XFileUtil.h"
#include "engine/base/Error.h"
#include "engine/base/Strings.h"
#include "engine/base/Unicode.h"

namespace XFrameWork {

bool XFileUtil::PathHavDirSeparator(std::string_view path) {
  if (path.empty()) throw Engine::ArgumentError("path", "the path must not be empty");
  return path.back() == '/';
}

std::string XFileUtil::PathAddDirSeparator(std::string_view path) {
  return std::string(path) + (PathHavDirSeparator(path) ? "" : "/");
}

std::string XFileUtil::PathDelDirSeparator(std::string_view path) {
  // One separator goes at most: "a//" gives "a/".
  if (PathHavDirSeparator(path)) path.remove_suffix(1);
  return std::string(path);
}

std::string XFileUtil::PathConcat(std::string_view path, std::string_view next) {
  return PathAddDirSeparator(path).append(next);
}

std::string XFileUtil::PathDelLastDirSeparator(std::string_view path) {
  // The test for an empty path keeps PathHavDirSeparator from throwing.
  return path.empty() ? "" : PathDelDirSeparator(PathText::WithForwardSlashes(path));
}

std::string XFileUtil::PathDelLastDirSection(std::string_view path) {
  std::string text = PathDelLastDirSeparator(path);
  if (const size_t slash = text.rfind('/'); slash != text.npos) text.resize(slash + 1);
  return text;
}

std::string XFileUtil::PathGetFirstDirSection(std::string_view path) {
  // Separators at the front are skipped, so "/a/b" gives "a".
  path = Engine::TrimStart(path, "/\\");
  return std::string(path.substr(0, path.find_first_of("/\\")));
}

std::string XFileUtil::PathGetLastDirSection(std::string_view path) {
  // FileName returns a view into a temporary string, so the copy must be made within this same
  // expression.
  return std::string(PathText::FileName(PathDelLastDirSeparator(path)));
}

void XFileUtil::PathToFolderAndFile(std::string_view fullPath, std::string& bundlePath,
                                    std::string& assetPath) {
  const size_t slash = fullPath.rfind('/');
  // Cutting after the slash leaves it with the folder: "a/" gives "a/" and an empty file.
  const size_t cut = slash == fullPath.npos || slash == 0 ? 0 : slash + 1;
  // `fullPath` may view one of the two results.
  std::tie(bundlePath, assetPath) =
      std::pair<std::string, std::string>(fullPath.substr(0, cut), fullPath.substr(cut));
}

int XFileUtil::SortStringName(std::string_view s1, std::string_view s2) {
  return Engine::CompareCollated(s1, s2);
}

int XFileUtil::SortStringLength(std::string_view s1, std::string_view s2) {
  // Lengths count UTF-16 units. For "abc" and "a" the difference is 1 - 3 = -2, so the result is
  // -1 and "abc" sorts first.
  const int difference = Engine::Utf16Length(s2) - Engine::Utf16Length(s1);
  return (difference > 0) - (difference < 0);
}

}  // namespace XFrameWork
