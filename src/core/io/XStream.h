#pragma once

#include <optional>
#include <string>

#include "engine/base/Bytes.h"
#include "engine/reflect/ClassInfo.h"

namespace XFrameWork {

enum class SeekOrigin { Begin, Current, End };

// The binary stream format (docs/core.md), with one operation for each kind of field. What a stream cannot
// do keeps the behaviour of this base: a write does nothing, and a read gives 0 or null.
class XStream {
 public:
  virtual ~XStream() = default;
  static void Describe(Engine::Class<XStream>& c);

  SeekOrigin IntToSeekOrigin(int seekFrom) const;

  // May be repeated. Afterwards, whatever the stream could do fails with a NullError.
  virtual void Dispose() {}
  virtual int64_t GetLength() const { return 0; }
  virtual int64_t GetPosition() const { return 0; }
  // Negative when the position lies past the end.
  virtual int64_t GetLeftReadLength() const { return 0; }
  virtual void Seek(int64_t /*offset*/, SeekOrigin) {}
  virtual void SeekToBegin(int /*offset*/) {}
  virtual void SeekToEnd(int /*offset*/) {}
  // A copy of everything, whatever the position.
  virtual Engine::SharedBytes StreamToBytes() const { return nullptr; }
  virtual void Flush() {}

  virtual Engine::SharedBytes ReadToEnd() { return nullptr; }
  virtual uint8_t ReadByte() { return 0; }
  // Fewer when fewer are left.
  virtual Engine::SharedBytes ReadBytes(int /*len*/) { return nullptr; }
  virtual char16_t ReadChar() { return 0; }
  virtual std::optional<std::u16string> ReadChars(int /*len*/) { return {}; }
  virtual int32_t ReadInt32() { return 0; }
  virtual uint32_t ReadUInt32() { return 0; }
  virtual int64_t ReadInt64() { return 0; }
  virtual uint64_t ReadUInt64() { return 0; }
  virtual std::optional<std::string> ReadString() { return {}; }

  virtual void WriteByte(uint8_t) {}
  // With no count before them.
  virtual void WriteBytes(Engine::ByteSpan) {}
  // Two bytes, which ReadChar does not read back.
  virtual void WriteChar(char16_t) {}
  // One byte for each unit, "?" outside ASCII.
  virtual void WriteChars(std::u16string_view) {}
  virtual void WriteInt32(int32_t) {}
  virtual void WriteUInt32(uint32_t) {}
  virtual void WriteInt64(int64_t) {}
  virtual void WriteUInt64(uint64_t) {}
  virtual void WriteString(std::string_view) {}
};

}  // namespace XFrameWork
