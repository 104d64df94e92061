/*
 * Publishes the stream base class to scripts and turns a plain number into a seek origin. Most
 * entries bind the virtual methods themselves, so a script's call reaches the override of the
 * actual stream. Characters cross the border as numbers: ReadChars goes through a small adapter,
 * and WriteChars is published twice, for a list of units and for text.
 */
#include "core/io/XStream.h"

#include "engine/base/Unicode.h"
#include "engine/script/Class.h"

namespace XFrameWork {

using namespace Engine;

namespace {

// Scripts see a character as its number.
using Units = std::vector<char16_t>;

std::optional<Units> ReadUnits(XStream& stream, int len) {
  // The missing result is passed on as such, so a script can tell it from an empty list.
  const std::optional<std::u16string> units = stream.ReadChars(len);
  if (!units) return {};
  return Units(units->begin(), units->end());
}

}  // namespace

SeekOrigin XStream::IntToSeekOrigin(int seekFrom) const {
  // Only 1 and 2 reach the cast. Any other number, such as 7 or -1, gives Begin, so no value
  // outside the enum gets out.
  return seekFrom == 1 || seekFrom == 2 ? static_cast<SeekOrigin>(seekFrom) : SeekOrigin::Begin;
}

ENGINE_ENUM(SeekOrigin, "XFrameWork.SeekOrigin", Begin, Current, End);

void XStream::Describe(Class<XStream>& c) {
  c.Publish("XFrameWork.XStream");
  c.Method<&XStream::IntToSeekOrigin>("IntToSeekOrigin");
  c.Method<&XStream::Dispose>("Dispose");
  c.Method<&XStream::GetLength>("GetLength");
  c.Method<&XStream::GetPosition>("GetPosition");
  c.Method<&XStream::GetLeftReadLength>("GetLeftReadLength");
  c.Method<&XStream::Seek>("Seek");
  c.Method<&XStream::SeekToBegin>("SeekToBegin");
  c.Method<&XStream::SeekToEnd>("SeekToEnd");
  c.Method<&XStream::StreamToBytes>("StreamToBytes");
  c.Method<&XStream::Flush>("Flush");
  c.Method<&XStream::ReadToEnd>("ReadToEnd");
  c.Method<&XStream::ReadByte>("ReadByte");
  c.Method<&XStream::ReadBytes>("ReadBytes");
  c.Method<&XStream::ReadChar>("ReadChar");
  c.Method<&ReadUnits>("ReadChars");
  c.Method<&XStream::ReadInt32>("ReadInt32");
  c.Method<&XStream::ReadUInt32>("ReadUInt32");
  c.Method<&XStream::ReadInt64>("ReadInt64");
  c.Method<&XStream::ReadUInt64>("ReadUInt64");
  c.Method<&XStream::ReadString>("ReadString");
  c.Method<&XStream::WriteByte>("WriteByte");
  c.Method<&XStream::WriteBytes>("WriteBytes");
  c.Method<&XStream::WriteChar>("WriteChar");
  c.Method<[](XStream& self, const Units& units) {
    // The view borrows the list's storage without a copy, so it holds only for the length of this
    // call.
    self.WriteChars({units.data(), units.size()});
  }>("WriteChars");
  c.Method<[](XStream& self, std::string_view text) { self.WriteChars(ToUtf16(text)); }>("WriteChars");
  c.Method<&XStream::WriteInt32>("WriteInt32");
  c.Method<&XStream::WriteUInt32>("WriteUInt32");
  c.Method<&XStream::WriteInt64>("WriteInt64");
  c.Method<&XStream::WriteUInt64>("WriteUInt64");
  c.Method<&XStream::WriteString>("WriteString");
}
ENGINE_CLASS(XStream);

}  // namespace XFrameWork
