#pragma once

#include <optional>
#include <string>

#include "engine/base/Bytes.h"

namespace Engine {

// Where `require` and DoFile get their scripts. One is installed at a time; while none is, the base class's
// own behaviour holds, which reads from the folders of the search list.
class ScriptSource {
 public:
  ScriptSource() = default;
  ScriptSource(const ScriptSource&) = delete;
  virtual ~ScriptSource() { ScriptSource::Dispose(); }

  static ScriptSource& Current();
  void Install();
  bool IsInstalled() const;

  // Uninstalls it, and empties its search list.
  virtual void Dispose();
  // The script at a path below the script root, such as "a/b/C.lua"; nothing when there is none.
  virtual std::optional<Bytes> ReadFile(const std::string& fileName);

  void AddSearchPath(std::string folder);

 private:
  std::vector<std::string> mSearchPaths;
};

}  // namespace Engine
