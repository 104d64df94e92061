#pragma once

#include "engine/base/Bytes.h"
#include "engine/reflect/ClassInfo.h"

namespace XFrameWork {

// Compression of whole buffers. Method 1 is gzip; any other is a zlib stream.
class XZlib {
 public:
  static void Describe(Engine::Class<XZlib>& c);

  static Engine::Bytes XZlib_Compress(Engine::ByteSpan bytes, int method);
  // A FormatError for data that is damaged, cut short or of the other method.
  static Engine::Bytes XZlib_Decompress(Engine::ByteSpan bytes, int method);
};

}  // namespace XFrameWork
