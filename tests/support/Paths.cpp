/*
 * Builds paths under the source and build trees, and gives a test a temporary folder that lasts as
 * long as its ScratchFolder object.
 */
#include "support/Paths.h"

#include <cstdlib>
#include <fstream>

namespace Testing {

namespace fs = std::filesystem;

fs::path SourcePath(const fs::path& relative) { return TOLVO_SOURCE_DIR / relative; }
fs::path BuildPath(const fs::path& relative) { return TOLVO_BINARY_DIR / relative; }
fs::path HostileInput(const fs::path& name) { return SourcePath("tests/support/hostile") / name; }

ScratchFolder::ScratchFolder() {
  std::string pattern = (fs::temp_directory_path() / "tolvo-XXXXXX").string();
  // mkdtemp swaps the six X's for a unique ending in place, so afterwards `pattern` holds the real
  // folder's name.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
  mPath = pattern;
}

ScratchFolder::~ScratchFolder() {
  // With an error_code, remove_all reports a failure instead of throwing, which in a destructor
  // would end the process.
  std::error_code ignored;
  fs::remove_all(mPath, ignored);
}

std::string ScratchFolder::Write(std::string_view relative, std::string_view bytes) const {
  const fs::path path = mPath / relative;
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
  return path.string();
}

std::string ScratchFolder::Read(std::string_view relative) const {
  std::ifstream file(mPath / relative, std::ios::binary);
  if (!file) throw std::runtime_error("cannot read " + Path(relative));
  return {std::istreambuf_iterator<char>(file), {}};
}

}  // namespace Testing
