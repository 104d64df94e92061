#pragma once

#include <string>

#include "engine/base/Bytes.h"
#include "engine/reflect/ClassInfo.h"

namespace XFrameWork {

// MD5 digests, as 16 bytes or as 32 lower-case hexadecimal digits.
class XMd5 {
 public:
  static void Describe(Engine::Class<XMd5>& c);

  static std::string md5FromString(std::string_view source);
  static std::string md5FromBytes(Engine::ByteSpan bytes);
  static Engine::Bytes md5FromBytesToBytes(Engine::ByteSpan bytes);
  // Both throw an IoError when the file cannot be read.
  static std::string md5FromFile(std::string_view file);
  static Engine::Bytes md5FromFileToBytes(std::string_view file);

  static std::string md5Format(Engine::ByteSpan md5Bytes);
  // From the first 32 digits, in either case.
  static Engine::Bytes md5StringToBytes(std::string_view sMd5);

  // False when either is absent.
  static bool md5Compare(const Engine::SharedBytes& b1, const Engine::SharedBytes& b2);
  static bool md5Compare(std::string_view b1, std::string_view b2) { return b1 == b2; }
};

}  // namespace XFrameWork
