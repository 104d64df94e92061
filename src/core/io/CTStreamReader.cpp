/*
 * Serves reads from a shared buffer by moving mPosition through it. ReadInto and ReadChars both
 * work on Unread, the bytes from the position to the end. The position counts bytes, even where
 * the caller counts UTF-16 units. A null mBuffer stands for a disposed stream, as the constructor
 * puts an empty buffer in place of a null one.
 */
#include "core/io/CTStreamReader.h"

#include "engine/script/Class.h"

namespace XFrameWork {

using namespace Engine;

CTStreamReader::CTStreamReader(SharedBytes buffer)
    : mBuffer(buffer ? std::move(buffer) : std::make_shared<Bytes>()) {}

int64_t CTStreamReader::GetLength() const { return Buffer().size(); }

int64_t CTStreamReader::GetPosition() const {
  Buffer();
  return mPosition;
}

SharedBytes CTStreamReader::StreamToBytes() const { return std::make_shared<Bytes>(Buffer()); }

SharedBytes CTStreamReader::ReadToEnd() { return ReadBytes(INT32_MAX); }

char16_t CTStreamReader::ReadChar() {
  if (Unread().empty()) throw EndOfStreamError("read beyond the end of the stream");
  const std::u16string units = *ReadChars(1);
  if (units.empty()) throw FormatError("the next character takes two units; read it with ReadChars");
  return units[0];
}

std::optional<std::u16string> CTStreamReader::ReadChars(int len) {
  const size_t wanted = Available(len);
  std::u16string units;
  while (!Unread().empty()) {
    const std::string_view encoded = FirstCharacter(AsText(Unread()));
    const std::u16string character = ToUtf16(encoded);
    // With room for 3 units and "ab" before an emoji, the loop stops after "ab", as 2 + 2 exceeds
    // 3. The position then still stands before the emoji.
    if (units.size() + character.size() > wanted) break;
    units += character;
    mPosition += encoded.size();
  }
  return units;
}

size_t CTStreamReader::ReadInto(std::span<uint8_t> buffer) {
  const ByteSpan unread = Unread();
  const size_t count = std::min(buffer.size(), unread.size());
  std::copy_n(unread.begin(), count, buffer.begin());
  mPosition += count;
  return count;
}

const Bytes& CTStreamReader::Buffer() const { return Require(mBuffer, "the stream"); }

ByteSpan CTStreamReader::Unread() const {
  // MoveTo does not check its position against the length. One past the end gives an empty span
  // here, where subspan alone would be undefined.
  return ByteSpan(Buffer()).subspan(std::min(mPosition, GetLength()));
}

void CTStreamReader::Describe(Class<CTStreamReader, XStream>& c) {
  c.Publish("XFrameWork.CTStreamReader");
  c.Constructor<SharedBytes>();
}
ENGINE_CLASS(CTStreamReader);

}  // namespace XFrameWork
