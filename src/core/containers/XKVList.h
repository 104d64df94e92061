#pragma once

#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace XFrameWork {

// Entries that can be read by position.
template <class TKey, class TValue>
class IEnumerableKVList {
 public:
  virtual ~IEnumerableKVList() = default;
  virtual int Count() const = 0;
  virtual TKey GetKeyAt(int index) const = 0;
  virtual TValue GetValueAt(int index) const = 0;
};

// Key/value entries in the order of adding; a removal closes the gap. An absent key or a position out of
// range is no error: it gives false, -1 or the default value. Values are returned as copies, so an entry
// may remove itself while it is being worked on.
template <class TKey, class TValue = void>
class XKVList {
 public:
  XKVList() = default;
  explicit XKVList(const IEnumerableKVList<TKey, TValue>& kvList) {
    for (int i = 0; i < kvList.Count(); ++i) Add(kvList.GetKeyAt(i), kvList.GetValueAt(i));
  }
  explicit XKVList(const std::vector<TKey>& kList) { AddKeys(kList); }
  // Stays empty when the lengths differ.
  XKVList(const std::vector<TKey>& kList, const std::vector<TValue>& vList) {
    if (kList.size() != vList.size()) return;
    for (size_t i = 0; i < kList.size(); ++i) Add(kList[i], vList[i]);
  }

  int Count() const { return mKeys.size(); }
  // The successful adds since the last Clear.
  int AddRefCount() const { return mAddRefCount; }
  const std::vector<TKey>& GetKeyList() const { return mKeys; }
  const std::vector<TValue>& GetValueList() const { return mValues; }

  // A key that is present keeps its value.
  bool Add(const TKey& k, TValue v) {
    if (!mPositions.try_emplace(k, Count()).second) return false;
    mKeys.push_back(k);
    mValues.push_back(std::move(v));
    ++mAddRefCount;
    return true;
  }
  int AddKeys(const std::vector<TKey>& kList) {
    int added = 0;
    for (const TKey& k : kList) added += Add(k, TValue{});
    return added;
  }

  int FindIndex(const TKey& k) const {
    const auto found = mPositions.find(k);
    return found == mPositions.end() ? -1 : found->second;
  }
  bool ContainsKey(const TKey& k) const { return FindIndex(k) >= 0; }

  TKey GetKeyAt(int index) const { return InRange(index) ? mKeys[index] : TKey{}; }
  TValue GetValueAt(int index) const { return InRange(index) ? mValues[index] : TValue{}; }
  TValue GetValueByKey(const TKey& k) const { return GetValueAt(FindIndex(k)); }
  bool TryGetValue(const TKey& k, TValue& v) const {
    const int index = FindIndex(k);
    v = GetValueAt(index);
    return index >= 0;
  }
  bool GetKeyValueAt(int index, TKey& k, TValue& v) const {
    k = GetKeyAt(index);
    v = GetValueAt(index);
    return InRange(index);
  }

  bool SetValueAt(int index, TValue v) {
    if (!InRange(index)) return false;
    mValues[index] = std::move(v);
    return true;
  }
  bool SetValueByKey(const TKey& k, TValue v) { return SetValueAt(FindIndex(k), std::move(v)); }

  void RemoveAt(int index) { Take(index); }
  bool Remove(const TKey& k) {
    const int index = FindIndex(k);
    RemoveAt(index);
    return index >= 0;
  }
  // An entry whose value is null stays.
  TValue TakeValueAt(int index) { return InRange(index) && !IsNull(mValues[index]) ? Take(index) : TValue{}; }
  TValue TakeValueByKey(const TKey& k) { return Take(FindIndex(k)); }
  bool TakeKeyValueAt(int index, TKey& k, TValue& v) {
    const bool found = GetKeyValueAt(index, k, v);
    RemoveAt(index);
    return found;
  }

  // The values die when the list is already empty, in case one of them reaches back into it.
  void Clear() {
    XKVList old;
    std::swap(*this, old);
  }

 private:
  bool InRange(int index) const { return index >= 0 && index < Count(); }

  static bool IsNull(const TValue& value) {
    if constexpr (std::is_constructible_v<bool, TValue> && !std::is_arithmetic_v<TValue> &&
                  !std::is_enum_v<TValue>) {
      return !value;
    } else {
      return false;
    }
  }

  TValue Take(int index) {
    if (!InRange(index)) return TValue{};
    TValue value = std::move(mValues[index]);
    mPositions.erase(mKeys[index]);
    mKeys.erase(mKeys.begin() + index);
    mValues.erase(mValues.begin() + index);
    for (int later = index; later < Count(); ++later) mPositions[mKeys[later]] = later;
    return value;
  }

  int mAddRefCount = 0;
  std::vector<TKey> mKeys;
  std::vector<TValue> mValues;
  std::unordered_map<TKey, int> mPositions;
};

// XKVList<TValue>: the same list, handing out the keys 1, 2, 3, ... itself.
template <class TValue>
class XKVList<TValue, void> : public XKVList<int, TValue> {
 public:
  using XKVList<int, TValue>::Add;

  // Returns the key, passing over any that a caller has chosen itself.
  int Add(TValue v) {
    int key = this->AddRefCount() + 1;
    while (this->ContainsKey(key)) ++key;
    Add(key, std::move(v));
    return key;
  }
};

}  // namespace XFrameWork
