#pragma once

#include <map>

#include "engine/assets/AssetKind.h"

namespace Engine {

// The source files of assets, by their paths below the assets folder: the framework's own, which are compiled
// into the program, and over them those of a game. "<path>.link" stands for a file that lies elsewhere: it
// lists one place to a line, and the first that exists is taken.
class AssetSources {
 public:
  // The framework's files in this folder are never packed: references to them lead to the program's own copy.
  static constexpr std::string_view kBuiltinFolder = "Builtin/";

  // The framework's files alone.
  AssetSources();
  // Hidden files are passed over. A file replaces the framework's of the same path.
  void AddFolder(const std::string& folder);

  // Sorted, without the settings files.
  std::vector<std::string> Paths() const;
  bool Has(const std::string& path) const { return mFiles.contains(path); }
  bool IsBuiltin(const std::string& path) const;
  Bytes Read(const std::string& path) const;
  // With its settings, and after the `prepare` step of its kind. A fault names the file.
  AssetFile Prepare(const std::string& path) const;

 private:
  struct Source {
    // Empty for a file that is compiled in.
    std::string diskPath;
    ByteSpan embedded;
    bool isLink = false;
  };

  void Add(std::string path, Source source);

  std::map<std::string, Source> mFiles;
};

// The files in and below a folder, but for hidden ones: relative and sorted. None when it does not exist.
std::vector<std::string> ListFilesBelow(const std::string& folder);

}  // namespace Engine
