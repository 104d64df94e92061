/*
 * Computes digests, HMACs and random bytes with OpenSSL, and turns a failure reported by the
 * library into an InvalidOperationError through Check. The one-shot functions for plain digests
 * feed a temporary Digest once and finish it. ConstantTimeEqual compares the results without
 * telling where they differ.
 */
#include "engine/base/Digest.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include "engine/base/Error.h"

namespace Engine {
namespace {

void Check(bool succeeded) {
  if (!succeeded) throw InvalidOperationError("the cryptography library failed");
}

const EVP_MD* Algorithm(Digest::Kind kind) {
  if (kind == Digest::Kind::Md5) return EVP_md5();
  return kind == Digest::Kind::Sha1 ? EVP_sha1() : EVP_sha256();
}

Bytes WholeDigest(Digest::Kind kind, ByteSpan data) {
  Digest digest(kind);
  digest.Add(data);
  return digest.Finish();
}

}  // namespace

Digest::Digest(Kind kind) : mContext(EVP_MD_CTX_new(), EVP_MD_CTX_free) {
  // A null context stops the test before the library is called with it.
  Check(mContext && EVP_DigestInit_ex2(mContext.get(), Algorithm(kind), nullptr));
}

void Digest::Add(ByteSpan data) { Check(EVP_DigestUpdate(mContext.get(), data.data(), data.size())); }

Bytes Digest::Finish() {
  // The context knows the size of its algorithm's result: 16, 20 or 32 bytes.
  Bytes digest(EVP_MD_CTX_get_size(mContext.get()));
  Check(EVP_DigestFinal_ex(mContext.get(), digest.data(), nullptr));
  // With no algorithm named, the context restarts with the one it has. Without this, a later Add
  // would go to a finished digest.
  Check(EVP_DigestInit_ex2(mContext.get(), nullptr, nullptr));
  return digest;
}

Bytes Md5(ByteSpan data) { return WholeDigest(Digest::Kind::Md5, data); }
Bytes Sha1(ByteSpan data) { return WholeDigest(Digest::Kind::Sha1, data); }
Bytes Sha256(ByteSpan data) { return WholeDigest(Digest::Kind::Sha256, data); }

Bytes HmacSha256(ByteSpan key, ByteSpan data) {
  // To the library a null key is a missing one, not an empty one.
  const void* keyBytes = key.empty() ? "" : AsText(key).data();
  Bytes mac(32);
  Check(EVP_Q_mac(nullptr, "HMAC", nullptr, "SHA256", nullptr, keyBytes, key.size(), data.data(), data.size(),
                  mac.data(), mac.size(), nullptr));
  return mac;
}

bool ConstantTimeEqual(ByteSpan a, ByteSpan b) {
  // The sizes must match first, because the comparison reads a.size() bytes from both.
  return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

Bytes RandomBytes(size_t count) {
  Bytes bytes(count);
  // The library can also report failure as -1, which would pass for true, so the result is
  // compared with 1.
  Check(count == 0 || RAND_bytes_ex(nullptr, bytes.data(), count, 0) == 1);
  return bytes;
}

}  // namespace Engine
