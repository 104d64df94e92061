/*
 * Passes stream calls on to a file that it owns. They reach it through OpenFile, which requires
 * that mFile is still there.
 */
#include "core/io/CTStreamFile.h"

namespace XFrameWork {

using namespace Engine;

CTStreamFile::CTStreamFile(std::string_view filePath, File::Mode mode, File::Access access)
    : mFile(std::make_unique<File>(filePath, mode, access)) {}

void CTStreamFile::Dispose() {
  // The pointer is moved out before Close, so the stream counts as disposed even if Close throws,
  // and a second Dispose does nothing.
  if (const auto file = std::move(mFile)) file->Close();
}

int64_t CTStreamFile::GetLength() const { return OpenFile().Length(); }
int64_t CTStreamFile::GetPosition() const { return OpenFile().Position(); }
// Nothing is ever held back, so there is only the check.
void CTStreamFile::Flush() { OpenFile(); }

std::optional<std::u16string> CTStreamFile::ReadChars(int len) {
  const SharedBytes bytes = ReadBytes(len);
  std::u16string units;
  for (const uint8_t byte : *bytes) units += byte < 0x80 ? byte : u'?';
  return units;
}

void CTStreamFile::WriteBytes(ByteSpan v) { OpenFile().Write(v); }
void CTStreamFile::MoveTo(int64_t position) { OpenFile().Seek(position); }
size_t CTStreamFile::ReadInto(std::span<uint8_t> buffer) { return OpenFile().Read(buffer); }
File& CTStreamFile::OpenFile() const { return Require(mFile, "the stream"); }

}  // namespace XFrameWork
