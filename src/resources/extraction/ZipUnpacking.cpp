#include "resources/extraction/ZipUnpacking.h"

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
  const size_t last = name.rfind('/');
  return last == name.npos || last == 0 ? name : name.substr(name.rfind('/', last - 1) + 1);
}

}  // namespace

bool CheckStaysInside(std::string_view name) {
  const std::vector<std::string> sections = Split(PathText::WithForwardSlashes(name), '/');
  const bool isAbsolute = sections[0].empty() || sections[0].ends_with(':');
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
    if (zip.IsLink(entry)) {
      XLog::LogError("link in zip, skipped | ", name);
      continue;
    }
    const std::string target = XFileUtil::PathConcat(destination, name);
    XFileUtil::DirectoryCreate(PathText::Folder(target));
    if (name.ends_with('/') || (!overwrites && IsFile(target))) continue;
    ReplaceFileWith(target, [&](File& file) { zip.Read(entry, [&](ByteSpan piece) { file.Write(piece); }); });
    const std::string lowerCase = ToLower(name);
    onFile(lowerCase, LastTwoSections(lowerCase));
  }
  return true;
}

}  // namespace XFrameWork
