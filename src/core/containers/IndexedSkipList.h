/*
 * Keeps entries sorted by value in a skip list, while a hash map owns the nodes and finds them by
 * id. Changes look the id up in the map first, then link or unlink the node at each level that it
 * occupies. Range queries descend from the sparse upper levels to the first match and then follow
 * the bottom chain. The chains hold raw pointers into the map, so a node must be unlinked before
 * it is erased.
 */
#pragma once

#include <array>
#include <cmath>
#include <optional>
#include <random>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/containers/Enumerator.h"
#include "core/containers/KeyedSupport.h"
#include "core/containers/StrictArrayPool.h"

namespace XApp {

// Entries (id, value) in ascending order of value, the newest first among equals. It finds the ids in a
// range of values in logarithmic time, and the value of an id in constant time.
template <class T>
class IndexedSkipList {
 public:
  using Pair = std::pair<int, T>;
  // Levels count from 0.
  static constexpr int MAX_LEVEL = 16;
  static constexpr double P = 0.5;
  static constexpr int DEFAULT_CAPACITY = 16;

  IndexedSkipList() : IndexedSkipList(0) {}
  explicit IndexedSkipList(int capacity, int maxLevel = MAX_LEVEL)
      : mNodes(XFrameWork::CapacityOr(capacity, DEFAULT_CAPACITY)), mMaxLevel(maxLevel) {
    // A search path has 33 slots, for levels 0 to 32, so a higher level would index past its end.
    // The header needs one link more than the highest level: 17 for the default of 16.
    if (maxLevel <= 0 || maxLevel > kLevelLimit) {
      throw Engine::ArgumentError("maxLevel",
                                  fmt::format("the highest level must be from 1 to 32, got {}", maxLevel));
    }
    mHeader.forward = LinkPool::Rent(maxLevel + 1);
  }

  int Count() const { return mNodes.size(); }
  int Capacity() const { return Count(); }
  bool IsEmpty() const { return mNodes.empty(); }
  int MaxLevel() const { return mMaxLevel; }
  int CurrentLevel() const { return mCurrentLevel; }

  // Refuses an id that is present.
  void Insert(int id, T value) {
    const auto [entry, isNew] = mNodes.try_emplace(id, Node{id, std::move(value)});
    if (!isNew) throw Engine::ArgumentError("id", fmt::format("ID '{}' is already present", id));
    Link(entry->second);
  }

  bool Remove(int id) {
    const auto entry = mNodes.find(id);
    if (entry == mNodes.end()) return false;
    Unlink(entry->second);
    mNodes.erase(entry);
    return true;
  }

  // False when the id is absent; it is not added.
  bool Update(int id, T newValue) {
    const auto entry = mNodes.find(id);
    if (entry == mNodes.end()) return false;
    Node& node = entry->second;
    // An equivalent value leaves the entry where it is; relinking would move it in front of its
    // equals as if it were the newest.
    if (Less(node.value, newValue) || Less(newValue, node.value)) {
      // Unlinking searches by the stored value, so it must come before the assignment. With the
      // new value the search could start beyond the node and never meet it.
      Unlink(node);
      node.value = std::move(newValue);
      Link(node);
    }
    return true;
  }

  void Clear() {
    mNodes.clear();
    // The header outlives the nodes, so its links at all levels must be nulled or they would point
    // to destroyed entries.
    std::fill_n(mHeader.forward.elements.get(), mHeader.forward.length, nullptr);
    mHeader.next = nullptr;
    mCurrentLevel = 0;
  }

  bool ContainsKey(int id) const { return Find(id); }
  bool TryGetValue(int id, T& value) const { return Read(Find(id), id, value); }
  const T& Item(int id) const {
    const Node* node = Find(id);
    if (!node) throw Engine::KeyNotFoundError(fmt::format("ID '{}' not found", id));
    return node->value;
  }
  void SetItem(int id, T value) { Update(id, std::move(value)); }

  // On an empty list this returns false with id 0 and a default value.
  bool TryGetMin(int& id, T& value) const { return Read(First(), id, value); }
  bool TryGetMax(int& id, T& value) const { return Read(Last(), id, value); }
  bool TryGetMin(T& value) const {
    int id;
    return TryGetMin(id, value);
  }
  bool TryGetMax(T& value) const {
    int id;
    return TryGetMax(id, value);
  }
  const T& GetMin() const { return EndValue(First()); }
  const T& GetMax() const { return EndValue(Last()); }

  // Both bounds are included. `result` is emptied first, and its new size returned.
  int GetRangeIds(const T& minValue, const T& maxValue, std::vector<int>& result) const {
    // With the values 1, 3, 3, 5 and the bounds 3 and 4, the walk starts at the first 3, stops at
    // 5 and returns 2. A minimum above the maximum gives an empty result.
    return Collect(FirstFrom(minValue), &maxValue, IdOf, result);
  }
  int GetRangeValues(const T& minValue, const T& maxValue, std::vector<T>& result) const {
    return Collect(FirstFrom(minValue), &maxValue, ValueOf, result);
  }
  int GetRangePairs(const T& minValue, const T& maxValue, std::vector<Pair>& result) const {
    return Collect(FirstFrom(minValue), &maxValue, PairOf, result);
  }
  void GetAllIds(std::vector<int>& result) const { Collect(First(), nullptr, IdOf, result); }
  void GetAllValues(std::vector<T>& result) const { Collect(First(), nullptr, ValueOf, result); }
  void GetAllPairs(std::vector<Pair>& result) const { Collect(First(), nullptr, PairOf, result); }
  std::vector<int> ToIdArray() const { return Copy(IdOf); }
  std::vector<T> ToValueArray() const { return Copy(ValueOf); }
  std::vector<Pair> ToPairArray() const { return Copy(PairOf); }

  // A step fails when the entry that the walk stands on has been removed.
  XFrameWork::Enumerator<T> GetEnumerator() const { return Walk(ValueOf); }
  XFrameWork::Enumerator<Pair> GetPairEnumerator() const { return Walk(PairOf); }

  void TrimExcess() {
    // Rehashing rearranges the buckets but leaves the nodes at their addresses, so the links stay
    // valid.
    if (XFrameWork::HasExcessRoom(mNodes.bucket_count(), Count())) mNodes.rehash(0);
  }

 private:
  static constexpr int kLevelLimit = 32;

  struct Node;
  using LinkPool = StrictArrayPool<Node*>;
  struct Node {
    int id = 0;
    T value{};
    typename LinkPool::Array forward;
    // forward[0] again, beside the value, so that a walk along the bottom level touches one block a step.
    Node* next = nullptr;
  };
  using Path = std::array<const Node*, kLevelLimit + 1>;

  static int IdOf(const Node& node) { return node.id; }
  static T ValueOf(const Node& node) { return node.value; }
  static Pair PairOf(const Node& node) { return {node.id, node.value}; }

  // NaN lies below every number, so that the order stays total.
  static bool Less(const T& a, const T& b) {
    // A plain comparison with NaN is false both ways, which would make NaN equivalent to every
    // number and mislead the searches.
    if constexpr (std::is_floating_point_v<T>) {
      if (std::isnan(a)) return !std::isnan(b);
    }
    return a < b;
  }

  static bool Read(const Node* node, int& id, T& value) {
    id = node ? node->id : 0;
    value = node ? node->value : T{};
    return node;
  }

  static const T& EndValue(const Node* node) {
    if (!node) throw Engine::InvalidOperationError("SkipList is empty");
    return node->value;
  }

  const Node* Find(int id) const {
    const auto entry = mNodes.find(id);
    return entry == mNodes.end() ? nullptr : &entry->second;
  }

  // At each level, the last node for which `passes` holds, or the header.
  template <class Passes>
  Path Descend(Passes passes) const {
    Path path;
    // Levels above the current one keep the header as predecessor, which Link needs when a new
    // node is taller than the list.
    path.fill(&mHeader);
    const Node* node = &mHeader;
    // Each level resumes from the node reached on the level above, which is what saves walking the
    // whole chain. The condition must hold for a leading run of entries and fail for the rest.
    for (int level = mCurrentLevel; level >= 0; --level) {
      while (node->forward[level] && passes(*node->forward[level])) node = node->forward[level];
      path[level] = node;
    }
    return path;
  }
  // The comparison is strict, so the path stops before the first equal value. That puts a new node
  // ahead of its equals, and lets Unlink start in front of all of them.
  Path Predecessors(const T& value) const {
    return Descend([&](const Node& node) { return Less(node.value, value); });
  }

  const Node* First() const { return mHeader.forward[0]; }
  const Node* FirstFrom(const T& value) const { return Predecessors(value)[0]->forward[0]; }
  const Node* Last() const {
    // Without the check an empty list would return the header as if it were an entry.
    return IsEmpty() ? nullptr : Descend([](const Node&) { return true; })[0];
  }

  int RandomLevel() {
    // Each level is reached with half the chance of the one below: 1/2 of the nodes stay at level
    // 0, 1/4 end at level 1 and 1/8 at level 2, up to the cap.
    int level = 0;
    while (level < mMaxLevel && std::bernoulli_distribution(P)(mRandom)) ++level;
    return level;
  }

  void Link(Node& node) {
    const Path before = Predecessors(node.value);
    const int top = RandomLevel();
    node.forward = LinkPool::Rent(top + 1);
    for (int level = 0; level <= top; ++level) {
      // The node takes over its predecessor's link, and the predecessor then points to the node.
      // Linking 5 between 3 and 8 gives 5 the link to 8, and 3 the link to 5.
      node.forward[level] = std::exchange(before[level]->forward[level], &node);
    }
    node.next = node.forward[0];
    // The path is const only because the const queries share it; every node belongs to this list.
    const_cast<Node*>(before[0])->next = &node;
    mCurrentLevel = std::max(mCurrentLevel, top);
  }

  void Unlink(Node& node) {
    const Path below = Predecessors(node.value);
    for (int level = 0; level < node.forward.length; ++level) {
      // The path ends before the first equal value, so the node may lie behind newer equals. If
      // ids 1, 2 and 3 were inserted in turn with the value 7, removing 1 steps over 3 and 2 on
      // the bottom level. Many equals make this walk long.
      const Node* before = below[level];
      while (before->forward[level] != &node) before = before->forward[level];
      before->forward[level] = node.forward[level];
      if (level == 0) const_cast<Node*>(before)->next = node.next;
    }
    while (mCurrentLevel > 0 && !mHeader.forward[mCurrentLevel]) --mCurrentLevel;
    LinkPool::Return(std::move(node.forward));
  }

  template <class Result>
  static int Collect(const Node* node, const T* maxValue, Result (*read)(const Node&),
                     std::vector<Result>& result) {
    result.clear();
    // A null maximum means no upper bound. The order is ascending, so the first value above the
    // maximum ends the walk.
    for (; node && !(maxValue && Less(*maxValue, node->value)); node = node->next) {
      result.push_back(read(*node));
    }
    return result.size();
  }

  template <class Result>
  std::vector<Result> Copy(Result (*read)(const Node&)) const {
    std::vector<Result> items;
    items.reserve(Count());
    Collect(First(), nullptr, read, items);
    return items;
  }

  template <class Result>
  XFrameWork::Enumerator<Result> Walk(Result (*read)(const Node&)) const {
    // The walk remembers an id, not a node pointer, so a removed entry is noticed by the lookup
    // instead of being read after its destruction. If the current entry's value is updated, the
    // walk goes on from its new place and may skip or repeat entries.
    return XFrameWork::Enumerator<Result>([this, read, id = std::optional<int>()](Result& item) mutable {
      const Node* standing = id ? Find(*id) : &mHeader;
      if (!standing) throw Engine::InvalidOperationError("the current entry was removed during the walk");
      const Node* next = standing->forward[0];
      if (!next) return false;
      id = next->id;
      item = read(*next);
      return true;
    });
  }

  // The map owns the nodes, and never moves one.
  std::unordered_map<int, Node> mNodes;
  // Stands before the first entry at every level and holds none itself; its id and value take no
  // part in comparisons.
  Node mHeader;
  int mMaxLevel;
  int mCurrentLevel = 0;
  // The seed differs between runs, which changes the node heights and the cost of a search, but
  // not the order of entries.
  std::minstd_rand mRandom{std::random_device()()};
};

}  // namespace XApp
