/*
 * Turns a name into three hashes of different types, then compares, orders and streams those in
 * place of the text. Two records have the same name when all three hashes match; the id takes no
 * part. WriteHashName and ReadHashName must keep the same order of fields.
 */
#include "core/hash/XHashNameBlizz.h"

#include <tuple>

#include "core/hash/XCrypt.h"
#include "core/io/XStream.h"

namespace XFrameWork {

void XHashNameBlizz::SetHashName(std::string_view s) {
  if (s.empty()) return Clear();
  mHashOffset = XCrypt::MakeHashString(s, XCrypt::CRYPT_HASH_0);
  mHashA = XCrypt::MakeHashString(s, XCrypt::CRYPT_HASH_1);
  mHashB = XCrypt::MakeHashString(s, XCrypt::CRYPT_HASH_2);
}

void XHashNameBlizz::Clear() { *this = {}; }

void XHashNameBlizz::Copy(const XHashNameBlizz& that) { *this = that; }

void XHashNameBlizz::UpdateHashName(const XHashNameBlizz& that) {
  mHashOffset = that.mHashOffset;
  mHashA = that.mHashA;
  mHashB = that.mHashB;
}

bool XHashNameBlizz::IsSameHashName(uint32_t offset, uint32_t a, uint32_t b) const {
  return mHashOffset == offset && mHashA == a && mHashB == b;
}

bool XHashNameBlizz::IsSameHashName(const XHashNameBlizz& that) const {
  return IsSameHashName(that.mHashOffset, that.mHashA, that.mHashB);
}

int XHashNameBlizz::SortHashName(const XHashNameBlizz& s1, const XHashNameBlizz& s2) {
  // The operands are swapped to sort downwards: with offsets 5 in s1 and 3 in s2 it compares 3 to
  // 5, which is less, so the result is -1. A later hash counts only when the earlier ones tie.
  const auto order =
      std::tie(s2.mHashOffset, s2.mHashA, s2.mHashB) <=> std::tie(s1.mHashOffset, s1.mHashA, s1.mHashB);
  return (order > 0) - (order < 0);
}

void XHashNameBlizz::WriteHashName(XStream& stream) const {
  for (const uint32_t hash : {mHashOffset, mHashA, mHashB}) stream.WriteUInt32(hash);
}

void XHashNameBlizz::ReadHashName(XStream& stream) {
  for (uint32_t* hash : {&mHashOffset, &mHashA, &mHashB}) *hash = stream.ReadUInt32();
}

}  // namespace XFrameWork
