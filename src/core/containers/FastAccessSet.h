#pragma once

#include <algorithm>
#include <memory>
#include <memory_resource>
#include <span>
#include <unordered_map>
#include <vector>

#include "core/containers/Enumerator.h"
#include "core/containers/KeyedSupport.h"

namespace XApp {

// A map whose values lie packed at the positions 0 to Count() - 1 of one array, ready to be uploaded.
// A removal moves the last entry into the gap; no other position ever changes.
template <class TKey, class TValue, class Comparer = XFrameWork::DefaultComparer<TKey>>
class FastAccessSet {
 public:
  template <class T>
  using Array = std::shared_ptr<std::vector<T>>;
  static constexpr int DEFAULT_CAPACITY = 4;

  explicit FastAccessSet(int capacity, Comparer comparer = {}) : mIndex(std::make_unique<Index>(comparer)) {
    Reallocate(XFrameWork::CapacityOr(capacity, DEFAULT_CAPACITY));
    mIndex->positions.reserve(Capacity());
  }
  explicit FastAccessSet(Comparer comparer) : FastAccessSet(0, comparer) {}
  FastAccessSet() : FastAccessSet(0) {}

  int Count() const { return mIndex->positions.size(); }
  int Capacity() const { return mValues->size(); }
  // The live arrays, Capacity() long. Growth and trimming replace them, and leave the old ones as they were.
  Array<TKey> InternalKeys() const { return mKeys; }
  Array<TValue> InternalValues() const { return mValues; }
  // The values in use, good until the next change.
  std::span<const TValue> Values() const { return {mValues->data(), mIndex->positions.size()}; }

  // False when the key was present, and its value has been overwritten.
  bool Add(TKey key, TValue value) {
    int position = IndexOf(key);
    const bool isNew = position < 0;
    if (isNew) {
      position = Count();
      if (position == Capacity()) Reallocate(position == 0 ? DEFAULT_CAPACITY : position * 2);
      mIndex->positions.emplace(key, position);
      (*mKeys)[position] = std::move(key);
    }
    (*mValues)[position] = std::move(value);
    return isNew;
  }

  // False when the key is absent; it is not added.
  bool Update(const TKey& key, TValue value) {
    const int position = IndexOf(key);
    if (position >= 0) (*mValues)[position] = std::move(value);
    return position >= 0;
  }

  bool Remove(const TKey& key) {
    const auto entry = mIndex->positions.extract(key);
    if (!entry) return false;
    const int gap = entry.mapped(), last = Count();
    if (gap != last) {
      (*mValues)[gap] = std::move((*mValues)[last]);
      (*mKeys)[gap] = std::move((*mKeys)[last]);
      mIndex->positions[(*mKeys)[gap]] = gap;
    }
    (*mValues)[last] = DefaultValue();
    (*mKeys)[last] = TKey{};
    return true;
  }

  // Keeps the capacity.
  void Clear() {
    std::fill_n(mValues->begin(), Count(), DefaultValue());
    std::fill_n(mKeys->begin(), Count(), TKey{});
    mIndex->positions.clear();
  }

  // -1 when the key is absent.
  int IndexOf(const TKey& key) const {
    const auto found = mIndex->positions.find(key);
    return found == mIndex->positions.end() ? -1 : found->second;
  }
  bool ContainsKey(const TKey& key) const { return IndexOf(key) >= 0; }
  bool TryGetValue(const TKey& key, TValue& value) const {
    const int position = IndexOf(key);
    value = position >= 0 ? (*mValues)[position] : DefaultValue();
    return position >= 0;
  }
  const TValue& Item(const TKey& key) const {
    const int position = IndexOf(key);
    if (position < 0) XFrameWork::ThrowKeyNotFound(key);
    return (*mValues)[position];
  }
  void SetItem(const TKey& key, TValue value) { Add(key, std::move(value)); }
  const TValue& GetByIndex(int index) const {
    XFrameWork::CheckIndex(index, Count());
    return (*mValues)[index];
  }

  std::vector<TValue> ToArray() const { return {Values().begin(), Values().end()}; }

  XFrameWork::Enumerator<TValue> GetEnumerator() const {
    return XFrameWork::Enumerator<TValue>([this, position = 0](TValue& value) mutable {
      if (position >= Count()) return false;
      value = (*mValues)[position++];
      return true;
    });
  }

  void TrimExcess() {
    if (XFrameWork::HasExcessRoom(Capacity(), Count())) Reallocate(Count());
  }

 private:
  // The pool spares an allocation for each key that comes and goes.
  struct Index {
    explicit Index(Comparer comparer) : positions(0, comparer, comparer, &pool) {}
    std::pmr::unsynchronized_pool_resource pool;
    std::pmr::unordered_map<TKey, int, Comparer, Comparer> positions;
  };

  // A matrix is the identity unless told otherwise, and an unused position must be all zeros.
  static TValue DefaultValue() {
    if constexpr (requires { typename TValue::col_type; }) {
      return TValue(0);
    } else {
      return TValue{};
    }
  }

  template <class T>
  Array<T> Resized(const Array<T>& old, int capacity, const T& fill) const {
    auto array = std::make_shared<std::vector<T>>(capacity, fill);
    if (old) std::copy_n(old->begin(), Count(), array->begin());
    return array;
  }

  void Reallocate(int capacity) {
    mValues = Resized(mValues, capacity, DefaultValue());
    mKeys = Resized(mKeys, capacity, TKey{});
  }

  Array<TValue> mValues;
  Array<TKey> mKeys;
  std::unique_ptr<Index> mIndex;
};

}  // namespace XApp
