/*
 * Checks the binary streams and the name hashes built on them. One sample is written and read back
 * through both the memory and the file stream, so that they are held to the same bytes. Malformed
 * input and script calls then probe the limits of counts, offsets and number ranges. The hash
 * tests compare with fixed values, run the cipher there and back, and follow records through a
 * hash table before and after it is rebuilt.
 */
#include "CoreTest.h"
#include "core/hash/XCrypt.h"
#include "core/hash/XHashNameTable.h"
#include "core/io/CTStreamFile.h"
#include "core/io/CTStreamReader.h"
#include "core/io/CTStreamWriter.h"
#include "core/io/XEndianConvert.h"
#include "engine/base/Encoding.h"

namespace XFrameWork {
namespace {

using namespace Engine;
using Streams = Testing::CoreTest;

CTStreamReader ReaderOf(std::string_view hex) {
  return CTStreamReader(std::make_shared<Bytes>(HexDecode(hex)));
}

void WriteSample(XStream& stream) {
  stream.WriteByte(1);
  stream.WriteString("");
  stream.WriteString("é");
  stream.WriteString("a");
  stream.WriteInt64(-2);
  stream.WriteChar(u'A');
  stream.WriteChars(u"Aé");
}
// Numbers are little-endian. A text is its byte count including a final zero, the bytes, then 0x11
// up to the next multiple of 4 in the stream: "é" ends at 12 and needs none, "a" ends at 18 and
// gets two. An empty text is only a zero count. WriteChar takes two bytes, WriteChars one per
// character here, with ? for é.
constexpr std::string_view kSample =
    "01"
    "00000000"
    "03000000c3a900"
    "0200000061001111"
    "feffffffffffffff"
    "4100"
    "413f";

void ExpectSample(XStream& stream) {
  EXPECT_EQ(stream.ReadByte(), 1);
  for (const char* text : {"", "é", "a"}) EXPECT_EQ(stream.ReadString(), text);
  EXPECT_EQ(stream.ReadInt64(), -2);
  EXPECT_EQ(stream.ReadChar(), u'A');
  stream.SeekToEnd(-2);
  EXPECT_THROW(stream.ReadInt32(), EndOfStreamError);
  // The failed read has consumed the last two bytes, so this steps back over them.
  stream.Seek(-2, SeekOrigin::Current);
  EXPECT_EQ(stream.ReadChars(INT32_MAX), u"A?");
  // Moving past the end is allowed: the remaining length turns negative and reads return nothing.
  // Moving before the start throws. A second Dispose does no harm, but the stream is unusable
  // afterwards, so this helper must come last.
  stream.SeekToEnd(3);
  EXPECT_EQ(stream.GetLeftReadLength(), -3);
  EXPECT_EQ(*stream.ReadBytes(5), Bytes());
  EXPECT_THROW(stream.SeekToBegin(-1), IoError);
  stream.Dispose();
  stream.Dispose();
  EXPECT_THROW(stream.GetPosition(), NullError);
}

TEST_F(Streams, MemoryAndFileShareOneFormat) {
  CTStreamWriter writer;
  WriteSample(writer);
  EXPECT_EQ(HexEncode(*writer.StreamToBytes()), kSample);
  CTStreamReader reader = ReaderOf(kSample);
  ExpectSample(reader);

  CTStreamFile file(scratch.Path("sample"), File::Mode::Create, File::Access::ReadWrite);
  WriteSample(file);
  // The file is read while the stream is still open, so its writes must already have reached the
  // disk.
  EXPECT_EQ(HexEncode(AsBytes(scratch.Read("sample"))), kSample);
  file.SeekToBegin(0);
  ExpectSample(file);
}

TEST_F(Streams, HostileCountsAndTextsDoNoHarm) {
  EXPECT_EQ(ReaderOf("ffffffff").ReadString(), "");
  EXPECT_EQ(ReaderOf("02000000ff001111").ReadString(), "\uFFFD");
  EXPECT_THROW(ReaderOf("ffffff7f61").ReadString(), EndOfStreamError);
  // The text itself is complete, but the two padding bytes up to offset 8 are absent.
  EXPECT_THROW(ReaderOf("020000006100").ReadString(), EndOfStreamError);
  EXPECT_THROW(ReaderOf("00").ReadBytes(-1), ArgumentError);
  // Counts are in UTF-16 units and the emoji takes two, so with one unit left it is not split but
  // left out.
  EXPECT_EQ(ReaderOf("c3a9f09f988061").ReadChars(2), u"é");
  EXPECT_EQ(ReaderOf("c3a9f09f988061").ReadChars(3), u"é😀");
}

TEST_F(Streams, WorkFromScripts) {
  // Eight bytes of 0xFF, a gap at offset 8 that reads as zero, then A and B. Origin 5 is taken as
  // the beginning, so 254 replaces the first byte and the number ends in 614.
  Eval(
      "w = CTStreamWriter.New() w:WriteUInt64('#18446744073709551615') w:SeekToEnd(1) w:WriteChars({65}) "
      "w:WriteChars('B')"
      "w:Seek(0, w:IntToSeekOrigin(5)) w:WriteByte(254) r = CTStreamReader.New(w:StreamToBytes())");
  ExpectResults(
      {{"r:ReadUInt64(), r:ReadByte(), r:ReadChars(1)[1], r:ReadToEnd():ToString()",
        "#18446744073709551614 0 65 B"},
       {"w:GetLeftReadLength(), w:ReadString() == nil, w:ReadInt32()", "10 true 0"},
       {"#CTStreamReader.New(nil):ReadToEnd(), CTStreamReader.New('\\1\\1\\0\\0'):ReadInt32()", "0 257"}});
  // The second case relies on the first, which leaves the position at 2^62: adding 2^62 again
  // gives 2^63, one more than a signed 64-bit offset can hold.
  ExpectErrors(
      {{"w:Seek(2^62, 0) w:WriteByte(1)", "too long"},
       {"w:Seek(2^62, 1)", "too large"},
       {"w:Seek(0, 3)", "XStream.Seek: the origin must be from 0 to 2, got 3"},
       {"w:WriteInt32(2^32)",
        "XStream.WriteInt32: argument 1 must be an integer from -2147483648 to 4294967295, got 4294967296"},
       {"w:WriteByte(-1)", "XStream.WriteByte: argument 1 must be an integer from 0 to 255, got -1"},
       {"w:WriteUInt32(-2^31 - 1)", "from -2147483648 to 4294967295, got -2147483649"}});
}

TEST(XEndianConvert, ReversesBytes) {
  int32_t value = 0x12345680;
  XEndianConvert::ConvertToNumber(value);
  EXPECT_EQ(static_cast<uint32_t>(value), 0x80563412);
  EXPECT_EQ(XEndianConvert::ConvertInt32(Bytes{0, 0, 1, 0}), 256);
  EXPECT_THROW(XEndianConvert::ConvertInt32(Bytes(3)), RangeError);
}

std::shared_ptr<XHashNameBlizz> Named(std::string_view name) {
  auto record = std::make_shared<XHashNameBlizz>();
  record->SetHashName(name);
  return record;
}

TEST(NameHashes, MatchTheCheckValues) {
  EXPECT_EQ(XCrypt::CryptKeyList()[0], 0x55C636E2u);
  EXPECT_EQ(XCrypt::MakeHashString("abc", XCrypt::CRYPT_HASH_3), 0x775D69F8u);
  CTStreamWriter writer;
  Named("ABC")->WriteHashName(writer);
  EXPECT_EQ(HexEncode(*writer.StreamToBytes()), "eac639d8a4fcf5ba00e1d16b");
  EXPECT_TRUE(Named("a\\b")->IsSameHashName(*Named("a/b")));

  CTStreamReader reader = ReaderOf(
      "050000000000000009000000"
      "090000000000000000000000");
  XHashNameBlizz five, nine;
  five.ReadHashName(reader);
  nine.ReadHashName(reader);
  // In the stream, nine has the larger first word but the smaller last one, and it sorts first.
  EXPECT_EQ(XHashNameBlizz::SortHashName(nine, five), -1);
}

TEST(NameHashes, TheCipherChangesWholeWordsOnly) {
  Bytes bytes = ToBytes("0123456789");
  // A length of -1 means the whole buffer. Of ten bytes two words are changed, and the final "89"
  // stays as 3839.
  XCrypt::Encrypt("abc", bytes, -1);
  EXPECT_EQ(HexEncode(bytes), "b2dacf0326dff29c3839");
  // Eleven bytes still contain only two whole words, so this length passes although the buffer has
  // ten; 3 contains none and changes nothing, and 12 would need a third word.
  XCrypt::Decrypt("abc", bytes, 11);
  XCrypt::Encrypt("abc", bytes, 3);
  EXPECT_THROW(XCrypt::Encrypt("abc", bytes, 12), RangeError);
  EXPECT_EQ(AsText(bytes), "0123456789");
}

TEST(NameHashes, ATableFindsItsRecordsBeforeAndAfterPacking) {
  XHashNameTable<XHashNameBlizz> table;
  for (int i = 0; i < 20; ++i) table.AddHashValue(Named(ToText(i)), true);
  const auto namesake = Named("7");
  table.AddHashValue(namesake, true);
  EXPECT_EQ(table.GroupCount(), 20);
  // The newer record of a name is taken first, and the key goes with it. The older "7" is still
  // stored: after the rebuild it is found again under its id 8.
  EXPECT_EQ(table.TakeValueByKey("7"), namesake);
  EXPECT_FALSE(table.ContainsKey("7") || table.TakeValueByKey("absent"));

  table.RebuildHashNameTable();
  EXPECT_LT(table.GroupCount(), 8);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(Require(table.FindHashName(ToText(i)), "the record").GetId(), i + 1);
  EXPECT_THROW(table.AddHashValue(nullptr, true), NullError);
  EXPECT_EQ(table.Count(), 20);
}

}  // namespace
}  // namespace XFrameWork
