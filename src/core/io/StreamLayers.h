#pragma once

#include <algorithm>

#include "core/io/XStream.h"
#include "engine/base/Error.h"
#include "engine/base/Unicode.h"

// What the three streams share: seeking, and the encoding of the fields in each direction.
namespace XFrameWork {

class SeekableStream : public XStream {
 public:
  int64_t GetLeftReadLength() const override { return GetLength() - GetPosition(); }
  // A position past the end is allowed.
  void Seek(int64_t offset, SeekOrigin so) override;
  void SeekToBegin(int offset) override { Seek(offset, SeekOrigin::Begin); }
  void SeekToEnd(int offset) override { Seek(offset, SeekOrigin::End); }

 protected:
  virtual void MoveTo(int64_t position) = 0;

  // `count` cut down to the bytes that are left. A count can come from a server, so this goes before any
  // allocation.
  size_t Available(int count) const;
  // The bytes from the position up to the next multiple of four.
  int FillLength() const { return -GetPosition() & 3; }
};

template <class Base>
class ReadsFields : public Base {
 public:
  uint8_t ReadByte() override { return ReadInteger<uint8_t>(); }
  int32_t ReadInt32() override { return ReadInteger<uint32_t>(); }
  uint32_t ReadUInt32() override { return ReadInteger<uint32_t>(); }
  int64_t ReadInt64() override { return ReadInteger<uint64_t>(); }
  uint64_t ReadUInt64() override { return ReadInteger<uint64_t>(); }

  Engine::SharedBytes ReadBytes(int len) override {
    auto bytes = std::make_shared<Engine::Bytes>(this->Available(len));
    bytes->resize(ReadInto(*bytes));
    return bytes;
  }

  std::optional<std::string> ReadString() override {
    const int32_t countWithTerminator = ReadInt32();
    if (countWithTerminator <= 0) return "";
    const Engine::SharedBytes text = ReadBytes(countWithTerminator - 1);
    ReadByte();
    for (int fill = this->FillLength(); fill > 0; --fill) ReadByte();
    return Engine::ToValidUtf8(Engine::AsText(*text));
  }

 protected:
  // How many bytes arrived: fewer than fit only at the end.
  virtual size_t ReadInto(std::span<uint8_t> buffer) = 0;

 private:
  template <class Unsigned>
  Unsigned ReadInteger() {
    uint8_t bytes[sizeof(Unsigned)];
    if (ReadInto(bytes) < sizeof bytes) throw Engine::EndOfStreamError("read beyond the end of the stream");
    Unsigned value = 0;
    for (size_t i = 0; i < sizeof bytes; ++i) value |= Unsigned{bytes[i]} << 8 * i;
    return value;
  }
};

// Everything goes through WriteBytes.
template <class Base>
class WritesFields : public Base {
 public:
  void WriteByte(uint8_t v) override { WriteInteger(v); }
  void WriteChar(char16_t v) override { WriteInteger(v); }
  void WriteInt32(int32_t v) override { WriteInteger(v); }
  void WriteUInt32(uint32_t v) override { WriteInteger(v); }
  void WriteInt64(int64_t v) override { WriteInteger(v); }
  void WriteUInt64(uint64_t v) override { WriteInteger(v); }

  void WriteChars(std::u16string_view v) override {
    Engine::Bytes ascii(v.size());
    std::ranges::transform(v, ascii.begin(), [](char16_t unit) { return unit < 0x80 ? unit : u'?'; });
    this->WriteBytes(ascii);
  }

  void WriteString(std::string_view v) override {
    constexpr uint8_t kFill = 0x11;
    if (v.empty()) return WriteInt32(0);
    WriteInt32(v.size() + 1);
    this->WriteBytes(Engine::AsBytes(v));
    WriteByte(0);
    for (int fill = this->FillLength(); fill > 0; --fill) WriteByte(kFill);
  }

 private:
  template <class Integer>
  void WriteInteger(Integer value) {
    uint8_t bytes[sizeof value];
    for (size_t i = 0; i < sizeof bytes; ++i) bytes[i] = value >> 8 * i;
    this->WriteBytes(bytes);
  }
};

}  // namespace XFrameWork
