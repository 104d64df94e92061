/*
 * Finds scripts in an ordered list of folders; an installed source stands in for the default one.
 */
#include "engine/script/ScriptSource.h"

#include <algorithm>

#include "engine/base/Files.h"

namespace Engine {
namespace {

ScriptSource* gInstalled = nullptr;

}  // namespace

ScriptSource& ScriptSource::Current() {
  static ScriptSource folders;
  return gInstalled ? *gInstalled : folders;
}

void ScriptSource::Install() { gInstalled = this; }
bool ScriptSource::IsInstalled() const { return gInstalled == this; }

void ScriptSource::Dispose() {
  // The installed pointer does not own its source, so a destroyed source must not stay installed.
  if (IsInstalled()) gInstalled = nullptr;
  mSearchPaths.clear();
}

std::optional<Bytes> ScriptSource::ReadFile(const std::string& fileName) {
  // The folder added first wins when several have the file.
  for (const std::string& folder : mSearchPaths) {
    const std::string path = folder + '/' + fileName;
    if (IsFile(path)) return Engine::ReadFile(path);
  }
  return std::nullopt;
}

void ScriptSource::AddSearchPath(std::string folder) {
  if (std::ranges::count(mSearchPaths, folder) == 0) mSearchPaths.push_back(std::move(folder));
}

}  // namespace Engine
