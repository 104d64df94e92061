/*
 * Checks the digests against known results, and the text encodings against exact samples and
 * malformed input.
 */
#include <gtest/gtest.h>

#include "engine/base/Digest.h"
#include "engine/base/Encoding.h"
#include "engine/base/Error.h"

namespace Engine {
namespace {

TEST(Digest, GivesThePublishedValues) {
  EXPECT_EQ(HexEncode(Md5({})), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(HexEncode(Sha1(AsBytes("abc"))), "a9993e364706816aba3e25717850c26c9cd0d89d");
  EXPECT_EQ(HexEncode(Sha256(AsBytes("abc"))),
            "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  EXPECT_EQ(HexEncode(HmacSha256(AsBytes("Jefe"), AsBytes("what do ya want for nothing?"))),
            "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
  EXPECT_EQ(HexEncode(HmacSha256({}, {})),
            "b613679a0814d9ec772f95d778c35fc5ff1697c493715653c6c712144292c5ad");
}

TEST(Digest, TakesPiecesAndStartsAnewWhenFinished) {
  Digest digest(Digest::Kind::Md5);
  digest.Add(AsBytes("a"));
  digest.Add(AsBytes("bc"));
  // Finish also resets the digest, so the second call gives the value of no input.
  EXPECT_EQ(digest.Finish(), Md5(AsBytes("abc")));
  EXPECT_EQ(digest.Finish(), Md5({}));
}

TEST(Digest, ComparesSecretsWhole) {
  const Bytes key = RandomBytes(16);
  EXPECT_TRUE(ConstantTimeEqual(key, key));
  EXPECT_FALSE(ConstantTimeEqual(key, RandomBytes(16)));
  // The first 15 bytes match, yet the difference in length alone makes the two unequal.
  EXPECT_FALSE(ConstantTimeEqual(ByteSpan(key).first(15), key));
}

TEST(Encoding, Base64KeepsEveryLengthAndRefusesDamage) {
  // The samples have 0, 1, 2 and 3 bytes, which covers each case of padding. FB FF BF splits into
  // the six-bit values 62, 63, 62, 63 and so needs both + and /.
  for (const auto& [plain, coded] :
       {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"\xFB\xFF\xBF", "+/+/"}}) {
    EXPECT_EQ(Base64Encode(AsBytes(plain)), coded);
    EXPECT_EQ(Base64Decode(coded), ToBytes(plain));
  }
  EXPECT_EQ(Base64Decode(" Zm9v\r\nYg =\t=\n"), ToBytes("foob"));
  // Refused are missing padding, padding without enough data before it, data after the padding,
  // and the - of the URL-safe alphabet.
  for (const char* bad : {"Zg", "Zg=", "Z===", "====", "Zg==Zg==", "Zm-v"}) {
    EXPECT_THROW(Base64Decode(bad), FormatError) << bad;
  }
}

TEST(Encoding, HexTakesEitherCaseAndRefusesDamage) {
  EXPECT_EQ(HexDecode("00aBFf"), (Bytes{0x00, 0xAB, 0xFF}));
  for (const char* bad : {"a", "0g", "-1"}) EXPECT_THROW(HexDecode(bad), FormatError) << bad;
}

}  // namespace
}  // namespace Engine
