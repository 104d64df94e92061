#pragma once

#include <functional>
#include <stop_token>
#include <string>

namespace XFrameWork {

// Whether a relative name stays inside the folder that it is joined to. One that does not gets an error line.
bool CheckStaysInside(std::string_view name);

// Unpacks entries as streams, on any thread. A file appears under its name only when it is whole. Links and
// names that leave the destination are skipped with an error line.
struct ZipUnpacking {
  // False when it was stopped before the last entry. Throws for a missing or broken archive.
  bool Run(const std::stop_token& stop) const;

  std::string archive;
  std::string destination;
  // Only entries whose names begin with it.
  std::string prefix;
  bool overwrites = false;
  // For each file that was written: its lower-case name, and the last two sections of that.
  std::function<void(const std::string& entryName, const std::string& dataName)> onFile;
};

}  // namespace XFrameWork
