#pragma once

#include <filesystem>

namespace Testing {

// A file or folder of the checkout, such as "assets".
std::filesystem::path SourcePath(const std::filesystem::path& relative);
// A file or folder of the build, such as "bin/tolvo-player".
std::filesystem::path BuildPath(const std::filesystem::path& relative);
// One of the small hostile files in support/hostile, such as "zip-entry-expands-to-3GiB.zip".
std::filesystem::path HostileInput(const std::filesystem::path& name);

// A fresh, empty folder that is deleted with everything in it.
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  std::string Path(std::string_view relative = "") const { return (mPath / relative).string(); }
  // Makes the folders on the way, and returns the full path.
  std::string Write(std::string_view relative, std::string_view bytes) const;
  std::string Read(std::string_view relative) const;

 private:
  std::filesystem::path mPath;
};

}  // namespace Testing
