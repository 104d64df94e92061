#pragma once

#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/containers/Enumerator.h"
#include "core/containers/KeyedSupport.h"

namespace XFrameWork {

// A first-in, first-out queue whose entries can also be found, replaced and removed by key in constant time.
template <class TKey, class TValue, class Comparer = DefaultComparer<TKey>>
class FastAccessQueue {
 public:
  using Pair = std::pair<TKey, TValue>;
  static constexpr int DEFAULT_CAPACITY = 4;

  // A node that has left the queue stays readable, and has no next.
  class Node {
   public:
    Node(TKey key, TValue value) : key(std::move(key)), value(std::move(value)) {}
    std::shared_ptr<const Node> Next() const { return mNext; }

    TKey key;
    TValue value;

   private:
    friend FastAccessQueue;
    std::shared_ptr<Node> mNext;
    Node* mPrevious = nullptr;
  };
  using NodePtr = std::shared_ptr<const Node>;

  explicit FastAccessQueue(int capacity, Comparer comparer = {})
      : mNodes(CapacityOr(capacity, DEFAULT_CAPACITY), comparer, comparer) {}
  explicit FastAccessQueue(Comparer comparer) : FastAccessQueue(0, comparer) {}
  FastAccessQueue() : FastAccessQueue(0) {}
  FastAccessQueue(const FastAccessQueue&) = delete;
  FastAccessQueue& operator=(const FastAccessQueue&) = delete;
  ~FastAccessQueue() { Clear(); }

  int Count() const { return mNodes.size(); }
  bool IsEmpty() const { return mNodes.empty(); }
  NodePtr First() const { return mHead; }
  NodePtr Last() const { return !mTail ? nullptr : mTail->mPrevious ? mTail->mPrevious->mNext : mHead; }

  // A key that is already queued gets the new value and keeps its turn.
  void Enqueue(const TKey& key, TValue value) {
    if (Node* present = Find(key)) {
      present->key = key;
      present->value = std::move(value);
      return;
    }
    auto node = std::make_shared<Node>(key, std::move(value));
    mNodes.emplace(key, node.get());
    node->mPrevious = std::exchange(mTail, node.get());
    LinkTo(*node) = node;
  }

  TValue Dequeue() { return Detach(Oldest())->value; }
  const TValue& Peek() const { return Oldest().value; }

  bool Remove(const TKey& key) {
    Node* node = Find(key);
    if (node) Detach(*node);
    return node;
  }

  // One by one: dropping the head alone would free the chain by recursion.
  void Clear() {
    while (mHead) Detach(*mHead);
  }

  bool ContainsKey(const TKey& key) const { return Find(key); }
  const TValue& Item(const TKey& key) const {
    const Node* node = Find(key);
    if (!node) ThrowKeyNotFound(key);
    return node->value;
  }
  void SetItem(const TKey& key, TValue value) { Enqueue(key, std::move(value)); }
  bool TryGetValue(const TKey& key, TValue& value) const {
    const Node* node = Find(key);
    value = node ? node->value : TValue{};
    return node;
  }

  // Positions count from the oldest entry, and cost a walk.
  const TValue& GetByIndex(int index) const { return NodeAt(index).value; }
  const TKey& GetKeyByIndex(int index) const { return NodeAt(index).key; }
  int IndexOf(const TKey& key) const {
    int index = -1;
    for (const Node* node = Find(key); node; node = node->mPrevious) ++index;
    return index;
  }

  std::vector<TValue> ToArray() const { return Copy(ValueOf); }
  std::vector<TKey> ToKeyArray() const { return Copy(KeyOf); }
  std::vector<Pair> ToPairArray() const { return Copy(PairOf); }

  // A walk follows the links as they are at each step, and ends when the entry that it stands on has left.
  Enumerator<TValue> GetEnumerator() const { return Walk(ValueOf); }
  Enumerator<Pair> GetPairEnumerator() const { return Walk(PairOf); }

  void TrimExcess() { mNodes.rehash(0); }

 private:
  static TKey KeyOf(const Node& node) { return node.key; }
  static TValue ValueOf(const Node& node) { return node.value; }
  static Pair PairOf(const Node& node) { return {node.key, node.value}; }

  Node* Find(const TKey& key) const {
    const auto found = mNodes.find(key);
    return found == mNodes.end() ? nullptr : found->second;
  }

  Node& Oldest() const {
    if (!mHead) throw Engine::InvalidOperationError("Queue is empty");
    return *mHead;
  }

  const Node& NodeAt(int index) const {
    CheckIndex(index, Count());
    const Node* node = mHead.get();
    while (index-- > 0) node = node->mNext.get();
    return *node;
  }

  std::shared_ptr<Node>& LinkTo(const Node& node) { return node.mPrevious ? node.mPrevious->mNext : mHead; }

  // Hands the node back, so that its value is destroyed only when the queue is in order again.
  std::shared_ptr<Node> Detach(Node& node) {
    mNodes.erase(node.key);
    (node.mNext ? node.mNext->mPrevious : mTail) = node.mPrevious;
    return std::exchange(LinkTo(node), std::move(node.mNext));
  }

  template <class Result>
  std::vector<Result> Copy(Result (*read)(const Node&)) const {
    std::vector<Result> items;
    items.reserve(Count());
    for (const Node* node = mHead.get(); node; node = node->mNext.get()) items.push_back(read(*node));
    return items;
  }

  template <class Result>
  Enumerator<Result> Walk(Result (*read)(const Node&)) const {
    return Enumerator<Result>([this, read, node = NodePtr()](Result& item) mutable {
      node = node ? node->Next() : First();
      if (node) item = read(*node);
      return node != nullptr;
    });
  }

  std::shared_ptr<Node> mHead;
  Node* mTail = nullptr;
  std::unordered_map<TKey, Node*, Comparer, Comparer> mNodes;
};

}  // namespace XFrameWork
