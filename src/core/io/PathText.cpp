/*
 * Title and Extension both cut the result of FileName, so a dot in a folder's name does not start
 * an extension.
 */
#include "core/io/PathText.h"

#include "engine/base/Strings.h"

namespace XFrameWork::PathText {

std::string WithForwardSlashes(std::string_view path) { return Engine::ReplaceAll(path, "\\", "/"); }

std::string_view Folder(std::string_view path) {
  const size_t slash = path.rfind('/');
  // A slash at index 0 is kept, so "/x" gives "/" and not an empty folder.
  return slash == path.npos ? "" : path.substr(0, std::max<size_t>(slash, 1));
}

std::string_view FileName(std::string_view path) { return path.substr(path.rfind('/') + 1); }

std::string_view Title(std::string_view path) {
  const std::string_view name = FileName(path);
  return name.substr(0, name.rfind('.'));
}

std::string_view Extension(std::string_view path) {
  const std::string_view extension = FileName(path).substr(Title(path).size());
  return extension == "." ? "" : extension;
}

}  // namespace XFrameWork::PathText
