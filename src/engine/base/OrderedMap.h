/*
 * Pairs a list, which holds the entries in order, with a hash index from each key to its place in
 * the list. Lookups go through the index and iteration through the list. Each change must touch
 * both, so that every entry has exactly one index item. List iterators stay valid while other
 * entries come and go, which is what lets the index store them.
 */
#pragma once

#include <list>
#include <unordered_map>

namespace Engine {

// A hash map that iterates in insertion order; an overwrite keeps its place. Every operation on one key takes
// constant time, and only erasing an entry invalidates references to it. It reads as the standard maps do.
template <class Key, class Value>
class OrderedMap {
 public:
  using key_type = Key;
  using mapped_type = Value;
  using value_type = std::pair<const Key, Value>;
  using iterator = typename std::list<value_type>::iterator;
  using const_iterator = typename std::list<value_type>::const_iterator;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<value_type> entries) {
    for (const auto& [key, value] : entries) try_emplace(key, value);
  }
  // Built entry by entry, because a copied index would still point into the other map's list.
  OrderedMap(const OrderedMap& other) {
    for (const auto& [key, value] : other) try_emplace(key, value);
  }
  OrderedMap(OrderedMap&&) noexcept = default;
  // The argument is already a copy or a moved map, so swapping is enough, also for
  // self-assignment. Swapped lists keep their nodes, and the iterators in the swapped index stay
  // good.
  OrderedMap& operator=(OrderedMap other) noexcept {
    mEntries.swap(other.mEntries);
    mIndex.swap(other.mIndex);
    return *this;
  }

  iterator begin() { return mEntries.begin(); }
  iterator end() { return mEntries.end(); }
  const_iterator begin() const { return mEntries.begin(); }
  const_iterator end() const { return mEntries.end(); }
  size_t size() const { return mEntries.size(); }
  bool empty() const { return mEntries.empty(); }
  bool contains(const Key& key) const { return mIndex.contains(key); }

  iterator find(const Key& key) {
    const auto found = mIndex.find(key);
    return found == mIndex.end() ? end() : found->second;
  }
  const_iterator find(const Key& key) const { return const_cast<OrderedMap*>(this)->find(key); }

  template <class... Args>
  std::pair<iterator, bool> try_emplace(const Key& key, Args&&... args) {
    // Returns before the arguments are touched when the key exists.
    if (const iterator found = find(key); found != end()) return {found, false};
    mEntries.emplace_back(std::piecewise_construct, std::forward_as_tuple(key),
                          std::forward_as_tuple(std::forward<Args>(args)...));
    return {mIndex.emplace(key, std::prev(end())).first->second, true};
  }
  void insert_or_assign(const Key& key, Value value) {
    // The value can be moved a second time here, because try_emplace leaves it alone when it finds
    // the key.
    if (const auto [entry, isNew] = try_emplace(key, std::move(value)); !isNew)
      entry->second = std::move(value);
  }
  Value& operator[](const Key& key) { return try_emplace(key).first->second; }

  iterator erase(const_iterator entry) {
    // The index goes first, since the key it is given lives in the list entry that the next line
    // destroys.
    mIndex.erase(entry->first);
    return mEntries.erase(entry);
  }
  size_t erase(const Key& key) {
    const iterator found = find(key);
    if (found == end()) return 0;
    erase(found);
    return 1;
  }
  void clear() {
    mIndex.clear();
    mEntries.clear();
  }

 private:
  std::list<value_type> mEntries;
  std::unordered_map<Key, iterator> mIndex;
};

// The value under a key of any map, or null.
template <class Map>
auto* FindValue(Map& map, const typename Map::key_type& key) {
  // The pointer leads into the map itself, so it lasts only as long as the entry does.
  const auto found = map.find(key);
  return found == map.end() ? nullptr : &found->second;
}

}  // namespace Engine
