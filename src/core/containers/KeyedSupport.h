#pragma once

#include <functional>

#include <fmt/format.h>

#include "engine/base/Error.h"
#include "engine/base/ToText.h"

// What the keyed containers have in common.
namespace XFrameWork {

// A comparer hashes one key and tests two for equality.
template <class Key>
struct DefaultComparer {
  size_t operator()(const Key& key) const { return std::hash<Key>()(key); }
  bool operator()(const Key& a, const Key& b) const { return a == b; }
};

inline int CapacityOr(int capacity, int fallback) {
  if (capacity < 0)
    throw Engine::ArgumentError("capacity",
                                fmt::format("the capacity must not be negative, got {}", capacity));
  return capacity == 0 ? fallback : capacity;
}

[[noreturn, gnu::cold]] inline void ThrowIndexOutOfRange(int index, int count) {
  if (count == 0)
    throw Engine::ArgumentError("index", fmt::format("{} is out of range: there are no entries", index));
  throw Engine::ArgumentError(
      "index", fmt::format("{} must be from 0 to {}: there are {} entries", index, count - 1, count));
}

inline void CheckIndex(int index, int count) {
  if (index < 0 || index >= count) [[unlikely]]
    ThrowIndexOutOfRange(index, count);
}

template <class Key>
[[noreturn]] void ThrowKeyNotFound(const Key& key) {
  throw Engine::KeyNotFoundError(fmt::format("Key '{}' not found", Engine::ToText(key)));
}

// Whether giving back unused room is worth a reallocation.
inline bool HasExcessRoom(size_t room, int count) { return room * 0.9 > count; }

}  // namespace XFrameWork
