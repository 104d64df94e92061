/*
 * Computes MD5 digests of text, bytes and files, converts them to and from hexadecimal, and
 * publishes the functions to scripts. The functions that return text wrap the binary digest in
 * HexEncode. Describe registers md5Compare twice, once for byte buffers and once for texts.
 */
#include "core/hash/XMd5.h"

#include "engine/base/Digest.h"
#include "engine/base/Encoding.h"
#include "engine/base/Files.h"
#include "engine/script/Class.h"

namespace XFrameWork {

using namespace Engine;

std::string XMd5::md5FromString(std::string_view source) { return md5FromBytes(AsBytes(source)); }
std::string XMd5::md5FromBytes(ByteSpan bytes) { return HexEncode(Md5(bytes)); }
Bytes XMd5::md5FromBytesToBytes(ByteSpan bytes) { return Md5(bytes); }
std::string XMd5::md5FromFile(std::string_view file) { return HexEncode(md5FromFileToBytes(file)); }

Bytes XMd5::md5FromFileToBytes(std::string_view file) {
  try {
    File input(file);
    Digest digest(Digest::Kind::Md5);
    // Feeding the digest 64 KiB at a time keeps the memory use constant whatever the size of the
    // file. A read of 0 bytes ends the loop.
    Bytes block(64 * 1024);
    while (const size_t count = input.Read(block)) digest.Add(ByteSpan(block).first(count));
    return digest.Finish();
  } catch (const Error& error) {
    throw IoError("md5file() fail, error:" + error.Message());
  }
}

std::string XMd5::md5Format(ByteSpan md5Bytes) { return HexEncode(md5Bytes); }

Bytes XMd5::md5StringToBytes(std::string_view sMd5) {
  constexpr size_t kDigits = 32;
  // Checked before the cut, since substr would accept a shorter text and the digest would come out
  // with fewer than 16 bytes.
  if (sMd5.size() < kDigits)
    throw RangeError(Concat("a digest has 32 hexadecimal digits, got ", sMd5.size()));
  return HexDecode(sMd5.substr(0, kDigits));
}

bool XMd5::md5Compare(const SharedBytes& b1, const SharedBytes& b2) { return b1 && b2 && *b1 == *b2; }

void XMd5::Describe(Class<XMd5>& c) {
  c.Publish("XFrameWork.XMd5");
  c.Method<&XMd5::md5FromString>("md5FromString");
  c.Method<&XMd5::md5FromBytes>("md5FromBytes");
  c.Method<&XMd5::md5FromBytesToBytes>("md5FromBytesToBytes");
  c.Method<&XMd5::md5FromFile>("md5FromFile");
  c.Method<&XMd5::md5FromFileToBytes>("md5FromFileToBytes");
  c.Method<&XMd5::md5Format>("md5Format");
  c.Method<&XMd5::md5StringToBytes>("md5StringToBytes");
  c.Method<Overload<const SharedBytes&, const SharedBytes&>(&XMd5::md5Compare)>("md5Compare");
  using Text = std::optional<std::string_view>;
  // The two sides differ: the first text has to pass Require, while an absent second one merely
  // compares unequal.
  c.Method<[](Text b1, Text b2) { return Require(b1, "the first digest") == b2; }>("md5Compare");
}
ENGINE_CLASS(XMd5);

}  // namespace XFrameWork
