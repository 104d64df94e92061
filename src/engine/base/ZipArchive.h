#pragma once

#include <memory>
#include <string>

#include "engine/base/Bytes.h"

struct zip;

namespace Engine {

// A zip file open for reading, by one thread at a time. Every failure is an IoError that names the file.
class ZipArchive {
 public:
  explicit ZipArchive(std::string_view path);

  // In the archive's order. A folder's name ends with "/". Names are as stored, so they may hold "..".
  std::vector<std::string> Names() const;
  bool Contains(std::string_view name) const;
  // Checked against the entry's checksum.
  Bytes Read(std::string_view name) const;

 private:
  [[noreturn]] void Fail(std::string_view name, std::string_view reason) const;

  std::string mPath;
  std::unique_ptr<zip, void (*)(zip*)> mArchive;
};

}  // namespace Engine
