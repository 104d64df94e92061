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
  if (capacity < 0) throw Engine::ArgumentError("capacity", "the capacity must not be negative");
  return capacity == 0 ? fallback : capacity;
}

inline void CheckIndex(int index, int count) {
  if (index < 0 || index >= count) {
    throw Engine::ArgumentError("index",
                                fmt::format("{} is out of range: there are {} entries", index, count));
  }
}

template <class Key>
[[noreturn]] void ThrowKeyNotFound(const Key& key) {
  throw Engine::KeyNotFoundError(fmt::format("Key '{}' not found", Engine::ToText(key)));
}

// Whether giving back unused room is worth a reallocation.
inline bool HasExcessRoom(size_t room, int count) { return room * 0.9 > count; }

}  // namespace XFrameWork
