#pragma once

#include <memory>

#include "engine/base/Bytes.h"

struct evp_md_ctx_st;

namespace Engine {

// A digest of data that comes in pieces.
class Digest {
 public:
  enum class Kind { Md5, Sha1, Sha256 };

  explicit Digest(Kind kind);

  void Add(ByteSpan data);
  // The raw digest of all that was added. The object then starts anew.
  Bytes Finish();

 private:
  std::unique_ptr<evp_md_ctx_st, void (*)(evp_md_ctx_st*)> mContext;
};

// Raw digests; `HexEncode` gives their usual text.
Bytes Md5(ByteSpan data);
Bytes Sha1(ByteSpan data);
Bytes Sha256(ByteSpan data);
Bytes HmacSha256(ByteSpan key, ByteSpan data);

// For secrets: the time taken tells the lengths, but not where the two differ.
bool ConstantTimeEqual(ByteSpan a, ByteSpan b);

// Fit for keys and tokens.
Bytes RandomBytes(size_t count);

}  // namespace Engine
