#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/base/Bytes.h"

// Every failure here is an IoError that names the path. Nothing here makes folders.
namespace Engine {

// Refuses a path with a zero byte, at which the system would cut it short and so name another file.
std::filesystem::path CheckedPath(std::string_view path);
[[noreturn]] void ThrowIoError(std::string_view action, std::string_view path, std::error_code reason);

// False for a folder.
bool IsFile(std::string_view path);
bool IsFolder(std::string_view path);

Bytes ReadFile(std::string_view path);
// Writes a temporary file beside the target and renames it, so a failure leaves the old file whole.
void ReplaceFile(std::string_view path, ByteSpan bytes);
void ReplaceFileWith(std::string_view path, const std::function<void(class File&)>& write);

// An open file. It has no buffer: others can read what was written as soon as the call returns.
class File {
 public:
  enum class Mode { CreateNew = 1, Create, Open, OpenOrCreate, Truncate, Append };
  enum class Access { Read = 1, Write, ReadWrite };

  explicit File(std::string_view path, Mode mode = Mode::Open, Access access = Access::Read);
  File(File&& other) noexcept;
  ~File();

  // How many bytes arrived: fewer than fit only at the end of the file.
  size_t Read(std::span<uint8_t> buffer);
  void Write(ByteSpan bytes);
  int64_t Length() const;
  int64_t Position() const;
  void Seek(int64_t position);
  // Unlike the destructor, reports a write error that the system had put off.
  void Close();

 private:
  int64_t Checked(int64_t result, std::string_view action) const;

  std::string mPath;
  int mDescriptor = -1;
};

}  // namespace Engine
