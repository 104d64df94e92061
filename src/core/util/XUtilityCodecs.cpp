/*
 * Encodes, decodes and signs text for scripts, in memory and in files. Base64 and a repeating XOR
 * key are the two encodings; Mask does the XOR work both for whole contents and for keyword data,
 * where it touches only some of the bytes. ReadCryptKeyWordFile loads a file and leaves the rest
 * to DecodeCryptKeyword. The file functions and DecodeCryptKeyword turn an Error into false, while
 * the plain codecs and the signing functions let it through. The registration at the end adds all
 * this to the XUtility class that scripts see.
 */
#include "core/hash/XMd5.h"
#include "core/io/XFileUtil.h"
#include "core/log/XLog.h"
#include "core/util/XUtility.h"
#include "engine/base/Digest.h"
#include "engine/base/Encoding.h"
#include "engine/base/Strings.h"
#include "engine/base/Unicode.h"
#include "engine/script/Class.h"

namespace XFrameWork {
namespace {

using namespace Engine;

constexpr int kXorType = 1;
constexpr size_t kDigestLength = 32;
// The digest fills the first 32 bytes as hexadecimal text. The four bytes after it are skipped
// here without being looked at.
constexpr size_t kHeaderLength = 36;

// Every `step`th byte takes the low byte of the key's next UTF-16 unit.
void Mask(std::span<uint8_t> bytes, std::string_view cryptKey, size_t step = 1) {
  // XOR undoes itself, so the same call masks and unmasks: "A" (0x41) with the key "k" (0x6B)
  // gives 0x2A, and 0x2A with "k" gives 0x41 again.
  const std::u16string key = ToUtf16(cryptKey);
  // The remainder by the key's length below would divide by zero. With no bytes the loop does not
  // run, so an empty key is then accepted.
  if (key.empty() && !bytes.empty()) throw ArgumentError("cryptKey", "the key must not be empty");
  // The key moves on by one unit for each masked byte, not for each position: with a step of 2,
  // bytes 0, 2 and 4 take key units 0, 1 and 2.
  for (size_t i = 0; i * step < bytes.size(); ++i) bytes[i * step] ^= key[i % key.size()] & 0xFF;
}

// At most 1,024 bytes of a payload are masked, spread evenly. Whoever writes keyword files shares this rule.
size_t KeywordStep(size_t payloadLength) { return (payloadLength + 1023) / 1024; }

// Fills "{0}" and the like; "{{" and "}}" stand for the braces themselves.
std::string FillPlaceholders(std::string_view format, std::span<const std::string> values) {
  std::string text;
  while (!format.empty()) {
    // A doubled brace uses up two characters and adds one, so "{{0}}" comes out as "{0}" and is
    // not filled in.
    size_t taken = format.starts_with("{{") || format.starts_with("}}") ? 2 : 1;
    if (taken == 2 || (format[0] != '{' && format[0] != '}')) {
      text += format[0];
    } else {
      // With no closing brace, find gives npos and the sum wraps to 0. That case, a lone "}" (1)
      // and "{}" (2) all fail the test for more than 2, and so end in the FormatError; "{1}" gives
      // 3 and reads "1".
      taken = format.find('}') + 1;
      const auto index = taken > 2 ? TryParseNumber<uint32_t>(format.substr(1, taken - 2)) : std::nullopt;
      if (!index || *index >= values.size()) throw FormatError("the key format takes only {0}, {1} and {2}");
      // The inserted value is not scanned again, so braces within it stay as they are.
      text += values[*index];
    }
    format.remove_prefix(taken);
  }
  return text;
}

// For the readers, which report a failure only by their result.
template <class Read>
bool FalseOnFailure(Read read) {
  try {
    return read();
  } catch (const Error&) {
    return false;
  }
}

}  // namespace

std::string XUtility::Base64Encode(std::string_view content) {
  return Engine::Base64Encode(AsBytes(content));
}

std::string XUtility::Base64Decode(std::string_view content) {
  return ToValidUtf8(AsText(Engine::Base64Decode(content)));
}

Bytes XUtility::XOREncode(std::string_view content, std::string_view cryptKey) {
  Bytes bytes = ToBytes(content);
  Mask(bytes, cryptKey);
  return bytes;
}

std::string XUtility::XORDecode(const SharedBytes& content, std::string_view cryptKey) {
  // This works on the caller's own bytes, so a second call with the same content puts the mask
  // back on.
  Mask(Require(content, "content"), cryptKey);
  return ToValidUtf8(AsText(*content));
}

bool XUtility::WriteFileWithEndocde(std::string_view filepath, std::string_view content, int encodeType,
                                    const Key& cryptKey) {
  try {
    // The key matters only for XOR. A missing one counts as empty, which Mask refuses unless the
    // content is empty too; that failure is then logged and gives false.
    return XFileUtil::FileWriteBytes(filepath, encodeType == kXorType
                                                   ? XOREncode(content, cryptKey.value_or(""))
                                                   : ToBytes(Base64Encode(content)));
  } catch (const Error& error) {
    XLog::LogFailure(error);
    return false;
  }
}

bool XUtility::ReadFileWithEndocde(std::string_view filepath, int decodeType, const Key& cryptKey,
                                   std::string& result) {
  // Cleared before anything can fail, so a caller that reuses its string does not find old text
  // after a false.
  result.clear();
  return XFileUtil::FileExists(filepath) && FalseOnFailure([&] {
           result = decodeType == kXorType
                        ? XORDecode(XFileUtil::FileReadBytes(filepath), cryptKey.value_or(""))
                        : Base64Decode(XFileUtil::FileReadText(filepath));
           return true;
         });
}

bool XUtility::DecodeCryptKeyword(const SharedBytes& bytesEncode, const Key& cryptKey, bool bCheckMd5,
                                  bool bDecode, std::string& result) {
  result.clear();
  // Data that is no longer than the header has no payload and is refused.
  return bytesEncode && bytesEncode->size() > kHeaderLength && FalseOnFailure([&] {
           const std::span payload = std::span(*bytesEncode).subspan(kHeaderLength);
           // 1,024 bytes of payload give a step of 1, so every byte is masked; 1,025 give a step
           // of 2, which masks 513 of them. The payload has at least one byte here, so the step is
           // at least 1.
           Mask(payload, cryptKey.value_or(""), KeywordStep(payload.size()));
           result = ToValidUtf8(AsText(payload));
           const std::string_view digest = AsText(*bytesEncode).substr(0, kDigestLength);
           // The digest is that of the unmasked text before Base64 decoding, so this test has to
           // come before the next step. On a mismatch `result` keeps the unmasked text.
           if (bCheckMd5 && !EqualsIgnoringCase(digest, XMd5::md5FromString(result))) return false;
           if (bDecode) result = Base64Decode(result);
           return true;
         });
}

bool XUtility::ReadCryptKeyWordFile(std::string_view path, const Key& cryptKey, bool bCheckMd5, bool bDecode,
                                    std::string& result) {
  result.clear();
  return FalseOnFailure([&] {
    // The decoder has its own guard; the outer one is there for a failure to read the file.
    return DecodeCryptKeyword(XFileUtil::FileReadBytes(path), cryptKey, bCheckMd5, bDecode, result);
  });
}

std::string XUtility::Sha256HMAC(std::string_view key, std::string_view content) {
  return HexEncode(HmacSha256(AsBytes(key), AsBytes(content)));
}

std::string XUtility::GetSha256Sign(std::string_view keyFormat, std::string_view ak, std::string_view sk,
                                    std::string_view data, int expiration, int64_t timestamp) {
  const std::string values[] = {std::string(ak), ToText(timestamp), ToText(expiration)};
  // The inner signature becomes the outer key as its 64 hexadecimal digits in text form, not as
  // the 32 bytes they stand for. Whoever checks the signature has to do the same.
  return Sha256HMAC(Sha256HMAC(sk, FillPlaceholders(keyFormat, values)), data);
}

namespace {

// For scripts the text that a reader gives is a second result.
template <auto Read, class... Params>
std::pair<bool, std::string> WithResult(Params... params) {
  std::string result;
  const bool succeeded = Read(params..., result);
  // The text is handed over on failure as well, so a script has to look at the first result before
  // it uses the second.
  return {succeeded, std::move(result)};
}

void DescribeCodecs(Members<XUtility>& c) {
  using Key = XUtility::Key;
  c.Method<&XUtility::Base64Encode>("Base64Encode");
  c.Method<&XUtility::Base64Decode>("Base64Decode");
  // A script may leave the key out, but the empty default works only for empty content.
  c.Method<&XUtility::XOREncode>("XOREncode", Defaults(""));
  c.Method<&XUtility::XORDecode>("XORDecode", Defaults(""));
  c.Method<&XUtility::WriteFileWithEndocde>("WriteFileWithEndocde");
  c.Method<&WithResult<&XUtility::ReadFileWithEndocde, std::string_view, int, Key>>("ReadFileWithEndocde");
  c.Method<&WithResult<&XUtility::DecodeCryptKeyword, SharedBytes, Key, bool, bool>>("DecodeCryptKeyword");
  c.Method<&WithResult<&XUtility::ReadCryptKeyWordFile, std::string_view, Key, bool, bool>>(
      "ReadCryptKeyWordFile");
  c.Method<&XUtility::Sha256HMAC>("Sha256HMAC");
  c.Method<&XUtility::GetSha256Sign>("GetSha256Sign");
}

}  // namespace

ENGINE_EXTEND(XUtility, DescribeCodecs);

}  // namespace XFrameWork
