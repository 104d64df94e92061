#pragma once

#include <functional>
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
  // What the entry states that it unpacks to. Reading never gives more.
  uint64_t Size(std::string_view name) const;
  // Checked against the entry's checksum. An entry of more than 1 GiB, as much as one asset of a bundle may
  // hold, is refused before it is read.
  Bytes Read(std::string_view name) const;
  // The same piece by piece; a wrong checksum shows only after the last.
  void Read(std::string_view name, const std::function<void(ByteSpan)>& take) const;
  // Whether the entry is a symbolic link, whose bytes are its target.
  bool IsLink(const std::string& name) const;

 private:
  [[noreturn]] void Fail(std::string_view name, std::string_view reason) const;

  std::string mPath;
  std::unique_ptr<zip, void (*)(zip*)> mArchive;
};

}  // namespace Engine
