/*
 * Reads a zip archive through libzip: entry names, stated sizes, link flags and unpacked bytes.
 * The `Read` that returns a buffer is built on the one that streams, and both begin with `Size`,
 * which asks `Contains` first. The const methods share one libzip handle, which also holds the
 * last error that they report.
 */
#include "engine/base/ZipArchive.h"

#include <fmt/format.h>
#include <sys/stat.h>
#include <zip.h>

#include "engine/base/Error.h"
#include "engine/base/Files.h"

namespace Engine {
namespace {

// As much as one asset of a bundle may unpack to.
constexpr uint64_t kMaxWholeSize = 1 << 30;

zip* Open(std::string_view path) {
  int code = 0;
  // On failure there is no handle to ask for a message, only a code, so an error object is built
  // from it. Its text must be formatted before `zip_error_fini` releases it.
  if (zip* archive = zip_open(CheckedPath(path).c_str(), ZIP_RDONLY, &code)) return archive;
  zip_error_t error;
  zip_error_init_with_code(&error, code);
  std::string text = fmt::format("cannot open the archive '{}': {}", path, zip_error_strerror(&error));
  zip_error_fini(&error);
  throw IoError(std::move(text));
}

}  // namespace

// The archive is only read, so the deleter discards the handle instead of closing it with a write.
ZipArchive::ZipArchive(std::string_view path) : mPath(path), mArchive(Open(path), zip_discard) {}

std::vector<std::string> ZipArchive::Names() const {
  std::vector<std::string> names(zip_get_num_entries(mArchive.get(), 0));
  for (size_t i = 0; i < names.size(); ++i) {
    const char* name = zip_get_name(mArchive.get(), i, 0);
    if (!name) Fail(std::to_string(i), zip_strerror(mArchive.get()));
    names[i] = name;
  }
  return names;
}

bool ZipArchive::Contains(std::string_view name) const {
  // A C string ends at its first zero byte, so without this test "a\0b" would find the entry "a".
  return name.find('\0') == name.npos && zip_name_locate(mArchive.get(), std::string(name).c_str(), 0) >= 0;
}

bool ZipArchive::IsLink(const std::string& name) const {
  zip_uint8_t system = 0;
  zip_uint32_t attributes = 0;
  const zip_int64_t index = zip_name_locate(mArchive.get(), name.c_str(), 0);
  zip_file_get_external_attributes(mArchive.get(), index, 0, &system, &attributes);
  // Archives made on Unix keep the file mode in the upper 16 bits: 0xA1FF0000 gives 0xA1FF, a
  // link. For a name that is not found `system` stays 0 and the answer is false.
  return system == ZIP_OPSYS_UNIX && S_ISLNK(attributes >> 16);
}

uint64_t ZipArchive::Size(std::string_view name) const {
  if (!Contains(name)) Fail(name, "there is no such entry");
  zip_stat_t stat;
  if (zip_stat(mArchive.get(), std::string(name).c_str(), 0, &stat) != 0)
    Fail(name, zip_strerror(mArchive.get()));
  if (!(stat.valid & ZIP_STAT_SIZE)) Fail(name, "its size is not stated");
  return stat.size;
}

Bytes ZipArchive::Read(std::string_view name) const {
  // A few KiB can state, and hold, gigabytes.
  if (Size(name) > kMaxWholeSize) Fail(name, "it unpacks to more than 1 GiB");
  Bytes bytes;
  Read(name, [&](ByteSpan piece) { bytes.insert(bytes.end(), piece.begin(), piece.end()); });
  return bytes;
}

void ZipArchive::Read(std::string_view name, const std::function<void(ByteSpan)>& take) const {
  const uint64_t size = Size(name);
  const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> entry(
      zip_fopen(mArchive.get(), std::string(name).c_str(), 0), zip_fclose);
  if (!entry) Fail(name, zip_strerror(mArchive.get()));

  // The stated size may lie, and the checksum is only tested by reading on to the end.
  std::array<uint8_t, 65536> piece;
  uint64_t done = 0;
  while (const zip_int64_t count = zip_fread(entry.get(), piece.data(), piece.size())) {
    if (count < 0) Fail(name, zip_file_strerror(entry.get()));
    // Tested before `take`, so the caller never gets a byte beyond the stated size. With 100000
    // stated, pieces of 65536 and 34464 pass and one more byte throws, though the earlier pieces
    // have been handed over by then.
    if ((done += count) > size) Fail(name, "it holds more than its stated size");
    take(ByteSpan(piece).first(count));
  }
}

void ZipArchive::Fail(std::string_view name, std::string_view reason) const {
  throw IoError(fmt::format("cannot read '{}' in '{}': {}", name, mPath, reason));
}

}  // namespace Engine
