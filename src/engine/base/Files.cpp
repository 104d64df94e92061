/*
 * Reads, writes and replaces files through the system's descriptors, without a buffer. A File owns
 * one descriptor, and its system calls pass their results through Checked, which turns a negative
 * one into an IoError with the path. ReadFile and ReplaceFileWith are built on File, and
 * ReplaceFile on the latter.
 */
#include "engine/base/Files.h"

#include <atomic>
#include <utility>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/base/Error.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

// A failed query is not raised but yields a type that is neither file nor folder. A path with a
// zero byte counts as not found, since the system would look at the shortened name.
fs::file_type TypeOf(std::string_view path) {
  std::error_code ignored;
  return path.find('\0') == path.npos ? fs::status(path, ignored).type() : fs::file_type::not_found;
}

int OpenFlags(File::Mode mode, File::Access access) {
  // Both tables follow the order of their enumerations, which count from 1: Mode::Create is 2, so
  // it takes entry 1, O_CREAT | O_TRUNC.
  constexpr int kModes[] = {O_CREAT | O_EXCL, O_CREAT | O_TRUNC, 0, O_CREAT, O_TRUNC, O_CREAT | O_APPEND};
  constexpr int kAccesses[] = {O_RDONLY, O_WRONLY, O_RDWR};
  const int flags = At(kModes, static_cast<int>(mode) - 1) | At(kAccesses, static_cast<int>(access) - 1);
  if (access == File::Access::Read && (flags & O_TRUNC)) {
    throw ArgumentError("access", "a file cannot be emptied without write access");
  }
  // Keeps the descriptor from passing to a program that this process starts.
  return flags | O_CLOEXEC;
}

// The same folder means the same file system, which a rename needs. The process number and the
// counter keep writers in different processes and threads apart.
fs::path TemporaryBeside(const fs::path& target) {
  static std::atomic<unsigned> count;
  return target.parent_path() / fmt::format(".writing-{}-{}", getpid(), ++count);
}

}  // namespace

fs::path CheckedPath(std::string_view path) {
  if (const size_t zero = path.find('\0'); zero != path.npos) {
    throw IoError(fmt::format("the path '{}...' holds a zero byte", path.substr(0, zero)));
  }
  return path;
}

void ThrowIoError(std::string_view action, std::string_view path, std::error_code reason) {
  throw IoError(fmt::format("cannot {} '{}': {}", action, path, reason.message()));
}

bool IsFile(std::string_view path) { return TypeOf(path) == fs::file_type::regular; }
bool IsFolder(std::string_view path) { return TypeOf(path) == fs::file_type::directory; }

Bytes ReadFile(std::string_view path) {
  // The system lets a folder be opened for reading, so it is refused before that.
  if (IsFolder(path)) ThrowIoError("read", path, std::make_error_code(std::errc::is_a_directory));
  File file(path);
  // The length is only a hint: a file can grow, and the system's own report none.
  Bytes bytes(file.Length() + 1);
  // The spare byte lets a file of the reported length end in one pass: 10 bytes leave a buffer of
  // 11 unfilled. A full buffer may mean more to come, so it doubles and reading goes on.
  size_t filled = 0;
  while ((filled += file.Read(std::span(bytes).subspan(filled))) == bytes.size()) bytes.resize(filled * 2);
  bytes.resize(filled);
  return bytes;
}

void ReplaceFile(std::string_view path, ByteSpan bytes) {
  ReplaceFileWith(path, [&](File& file) { file.Write(bytes); });
}

void ReplaceFileWith(std::string_view path, const std::function<void(File&)>& write) {
  const fs::path target = CheckedPath(path);
  const fs::path temporary = TemporaryBeside(target);
  std::error_code reason;
  try {
    File file(temporary.native(), File::Mode::Create, File::Access::Write);
    write(file);
    // Closing comes before the rename, so that a write error reported late still leaves the target
    // untouched.
    file.Close();
    fs::rename(temporary, target, reason);
    if (reason) throw IoError(reason.message());
  } catch (const IoError& error) {
    // The result of the removal is ignored, so the first error is the one reported.
    fs::remove(temporary, reason);
    throw IoError(fmt::format("cannot replace '{}': {}", path, error.Message()));
  }
}

File::File(std::string_view path, Mode mode, Access access) : mPath(CheckedPath(path)) {
  // The system's umask takes permissions away from 0666 when a file is created.
  mDescriptor = Checked(open(mPath.c_str(), OpenFlags(mode, access), 0666), "open");
  // Appending writes go to the end anyway, but without this Position would report 0 before the
  // first one.
  if (mode == Mode::Append) lseek(mDescriptor, 0, SEEK_END);
}

// The source is left with -1, so its destructor does not close the descriptor that moved.
File::File(File&& other) noexcept
    : mPath(std::move(other.mPath)), mDescriptor(std::exchange(other.mDescriptor, -1)) {}

File::~File() {
  if (mDescriptor >= 0) close(mDescriptor);
}

// The system may deliver less than was asked for, so this repeats until the buffer is full or a
// read gives 0, the end of the file.
size_t File::Read(std::span<uint8_t> buffer) {
  size_t filled = 0;
  while (filled < buffer.size()) {
    const size_t count =
        Checked(TEMP_FAILURE_RETRY(read(mDescriptor, &buffer[filled], buffer.size() - filled)), "read");
    if (count == 0) break;
    filled += count;
  }
  return filled;
}

// The system may take just a part: if it accepts 4 of 10 bytes, the span shrinks to the other 6
// and the loop goes on.
void File::Write(ByteSpan bytes) {
  while (!bytes.empty()) {
    bytes =
        bytes.subspan(Checked(TEMP_FAILURE_RETRY(write(mDescriptor, bytes.data(), bytes.size())), "write"));
  }
}

int64_t File::Length() const {
  struct stat status;
  Checked(fstat(mDescriptor, &status), "measure");
  return status.st_size;
}

int64_t File::Position() const { return Checked(lseek(mDescriptor, 0, SEEK_CUR), "seek in"); }
void File::Seek(int64_t position) { Checked(lseek(mDescriptor, position, SEEK_SET), "seek in"); }
// The member becomes -1 before the result is known, so the destructor does not close the number
// again after a failure, when it may already belong to another file.
void File::Close() { Checked(close(std::exchange(mDescriptor, -1)), "close"); }

// Reads errno, so it must be given a system call's result before another call can change it.
int64_t File::Checked(int64_t result, std::string_view action) const {
  if (result < 0) ThrowIoError(action, mPath, {errno, std::generic_category()});
  return result;
}

}  // namespace Engine
