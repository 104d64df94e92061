/*
 * Turns bytes into Base64 or hexadecimal text and back. OpenSSL converts the Base64 blocks, while
 * the code around it checks the input and works out the sizes. The decoders raise a FormatError
 * rather than return part of a result.
 */
#include "engine/base/Encoding.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include "engine/base/Error.h"

namespace Engine {
namespace {

int CodableLength(size_t length) {
  if (length > (1u << 30)) throw OverflowError("too much data for Base64");
  return static_cast<int>(length);
}

bool IsBase64Digit(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

}  // namespace

std::string Base64Encode(ByteSpan bytes) {
  const int length = CodableLength(bytes.size());
  // Each started group of 3 bytes takes 4 characters, so 4 bytes need (4 + 2) / 3 * 4 = 8. The
  // library also writes a closing zero, which lands on the string's own terminator.
  std::string text((bytes.size() + 2) / 3 * 4, '\0');
  EVP_EncodeBlock(reinterpret_cast<uint8_t*>(text.data()), bytes.data(), length);
  return text;
}

Bytes Base64Decode(std::string_view text) {
  std::string packed(text);
  std::erase_if(packed, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
  if (packed.empty()) return {};

  // The library takes "=" anywhere, and counts the padding as zero bytes.
  const int padding = packed.ends_with("==") ? 2 : packed.ends_with('=') ? 1 : 0;
  if (packed.size() % 4 != 0 || !std::all_of(packed.begin(), packed.end() - padding, IsBase64Digit)) {
    throw FormatError("the text is not valid Base64");
  }
  // Room for the padding is needed while decoding and cut off afterwards: "TQ==" fills 3 bytes, of
  // which 1 stays.
  Bytes bytes(packed.size() / 4 * 3);
  EVP_DecodeBlock(bytes.data(), AsBytes(packed).data(), CodableLength(packed.size()));
  bytes.resize(bytes.size() - padding);
  return bytes;
}

std::string HexEncode(ByteSpan bytes) {
  constexpr std::string_view digits = "0123456789abcdef";
  std::string text;
  text.reserve(bytes.size() * 2);
  for (const uint8_t byte : bytes) text += {digits[byte >> 4], digits[byte & 15]};
  return text;
}

Bytes HexDecode(std::string_view text) {
  if (text.size() % 2 != 0) throw FormatError("hexadecimal text needs two digits for each byte");
  Bytes bytes(text.size() / 2);
  for (size_t i = 0; i < bytes.size(); ++i) {
    // A character that is no digit gives a negative number, so both halves are tested before they
    // are joined: "a3" is 10 and 3, which make 163.
    const int high = OPENSSL_hexchar2int(text[2 * i]);
    const int low = OPENSSL_hexchar2int(text[2 * i + 1]);
    if (high < 0 || low < 0) throw FormatError("the text is not hexadecimal");
    bytes[i] = static_cast<uint8_t>(high << 4 | low);
  }
  return bytes;
}

}  // namespace Engine
