/*
 * Checks the containers, the array pool, the reference counters and the singleton through their
 * public calls. Most container tests make a few changes whose outcome can be worked out by hand,
 * then compare the whole content and the errors for bad keys and positions. Walks are kept open
 * across changes to pin down what they still visit. The skip list is also run against a plain
 * sorted vector, and the singleton is raced by several threads.
 */
#include <latch>
#include <thread>

#include <gmock/gmock.h>

#include "core/containers/FastAccessQueue.h"
#include "core/containers/FastAccessSet.h"
#include "core/containers/IndexedSkipList.h"
#include "core/containers/XKVList.h"
#include "core/util/Singleton.h"
#include "core/util/XCCRef.h"
#include "core/util/XRef.h"
#include "engine/math/Vector.h"

namespace XFrameWork {
namespace {

using namespace Engine;
using namespace XApp;
using namespace testing;

// Takes what is left of a walk from where it stands, so entries already visited are not in the
// result and the walk is at its end afterwards.
template <class Item>
std::vector<Item> Rest(Enumerator<Item>& walk) {
  std::vector<Item> items;
  while (walk.MoveNext()) items.push_back(walk.Current());
  return items;
}

TEST(FastAccessQueue, AReplacedValueKeepsItsTurn) {
  FastAccessQueue<int, char> queue;
  // The second 5 only replaces 'a' by 'd' and stays first in line. Removing 7 and then 8 takes out
  // a middle and a last node, so Last must fall back to 6.
  for (auto [key, value] : {std::pair(5, 'a'), {6, 'b'}, {7, 'c'}, {5, 'd'}, {8, 'e'}})
    queue.Enqueue(key, value);
  EXPECT_TRUE(queue.Remove(7) && queue.Remove(8) && !queue.Remove(8));
  EXPECT_THAT(queue.ToPairArray(), ElementsAre(Pair(5, 'd'), Pair(6, 'b')));
  EXPECT_EQ(queue.Last()->key, 6);
  EXPECT_EQ(queue.Dequeue(), 'd');
  // Key 5 has left the queue, so setting it appends it behind 6, at index 1.
  queue.SetItem(5, 'f');
  EXPECT_EQ(queue.IndexOf(5), 1);
  EXPECT_EQ(queue.IndexOf(7), -1);
  EXPECT_EQ(queue.GetByIndex(1), 'f');

  EXPECT_THAT([&] { queue.Item(7); }, ThrowsMessage<KeyNotFoundError>(StrEq("Key '7' not found")));
  EXPECT_THAT([&] { queue.GetKeyByIndex(2); }, ThrowsMessage<ArgumentError>(HasSubstr("'index'")));
  queue.Clear();
  EXPECT_FALSE(queue.First() || queue.Last());
  EXPECT_THAT([&] { queue.Dequeue(); }, ThrowsMessage<InvalidOperationError>(StrEq("Queue is empty")));
}

TEST(FastAccessQueue, WalksFollowChangesAndNodesOutliveTheirEntries) {
  FastAccessQueue<int, int> queue;
  // Both walks start on an empty queue and still see what is added later.
  auto walk = queue.GetEnumerator(), stranded = queue.GetEnumerator();
  for (int i : {1, 2, 3}) queue.Enqueue(i, i);
  ASSERT_TRUE(walk.MoveNext() && stranded.MoveNext());
  // The walk stands on 1 here. It skips the removed 2, meets the new value of 3 and goes on to the
  // 4 that was added behind it.
  queue.Remove(2);
  queue.Enqueue(3, 30);
  queue.Enqueue(4, 4);
  EXPECT_THAT(Rest(walk), ElementsAre(30, 4));

  const auto node = queue.First();
  // The held node keeps its value but loses its link, so the walk that still stands on it ends
  // there.
  queue.Dequeue();
  EXPECT_EQ(node->value, 1);
  EXPECT_FALSE(node->Next() || stranded.MoveNext() || walk.MoveNext());
  EXPECT_THROW(walk.Reset(), NotSupportedError);
}

TEST(FastAccessQueue, UsesItsComparerAndFreesALongChainWithoutRecursion) {
  struct LastFiveDigits {
    size_t operator()(int key) const { return key % 100'000; }
    bool operator()(int a, int b) const { return a % 100'000 == b % 100'000; }
  };
  FastAccessQueue<int, int, LastFiveDigits> queue;
  // Key 100'000 equals key 0 under this comparer, so 100'001 calls leave 100'000 entries. The
  // first entry keeps its place but takes over the new key as well. Destroying the queue at the
  // end frees the long chain, where one nested call per node could exhaust the stack.
  for (int i = 0; i <= 100'000; ++i) queue.Enqueue(i, i);
  queue.TrimExcess();
  EXPECT_EQ(queue.Count(), 100'000);
  EXPECT_EQ(queue.GetKeyByIndex(0), 100'000);
}

TEST(XKVList, KeepsOrderAndPositionsThroughRemovals) {
  // The second "a" is dropped together with its value 3, so the first value of a repeated key
  // wins.
  XKVList<std::string, int> list({"a", "b", "a", "c"}, {1, 2, 3, 4});
  EXPECT_THAT(list.GetValueList(), ElementsAre(1, 2, 4));
  EXPECT_TRUE(list.Remove(list.GetKeyList()[0]));
  // Positions -1 and 2 both lie outside the two entries left, and removing there changes nothing.
  list.RemoveAt(-1);
  list.RemoveAt(2);
  EXPECT_EQ(list.FindIndex("c"), 1);
  EXPECT_EQ(list.AddRefCount(), 3);
  EXPECT_EQ(list.GetValueAt(2), 0);
  EXPECT_FALSE(list.SetValueByKey("a", 9));
  // Of the three keys only one "x" is new. It lands at position 2 with the value 0, and the next
  // line takes it out again.
  EXPECT_EQ(list.AddKeys({"x", "b", "x"}), 1);
  EXPECT_EQ(list.TakeValueAt(2), 0);
  EXPECT_THAT(list.GetKeyList(), ElementsAre("b", "c"));
  // Keys and values of different lengths give an empty list.
  EXPECT_EQ((XKVList<int, int>({1, 2}, {1, 2, 3}).Count()), 0);
}

TEST(XKVList, HandsOutEachKeyOnceAndKeepsANullEntry) {
  XKVList<std::shared_ptr<int>> list;
  EXPECT_EQ(list.Add(nullptr), 1);
  // This key is 2 and is given back at once. After the explicit key 4 the next one is 5, so the
  // gaps at 2 and 3 are not filled.
  EXPECT_TRUE(list.Remove(list.Add(nullptr)));
  list.Add(4, nullptr);
  EXPECT_EQ(list.Add(nullptr), 5);
  // Taking a null by position leaves its entry in the list, while taking by key removes it: key 1
  // stays and key 4 goes.
  list.TakeValueAt(0);
  list.TakeValueByKey(4);
  EXPECT_THAT(list.GetKeyList(), ElementsAre(1, 5));
  list.Clear();
  EXPECT_EQ(list.Add(nullptr), 1);
}

TEST(FastAccessSet, ARemovalMovesTheLastEntryAndZeroesItsPlace) {
  FastAccessSet<int, Matrix4> set;
  for (int key : {1, 2, 3}) EXPECT_TRUE(set.Add(key, Matrix4(key)));
  // Adding a present key returns false but still stores the new value, while updating an absent
  // key stores nothing.
  EXPECT_FALSE(set.Add(2, Matrix4(20)) || set.Update(4, Matrix4(4)));
  auto walk = set.GetEnumerator();
  walk.MoveNext();
  // The key is read from the very slot that the removal overwrites. The last entry, 3, moves into
  // slot 0 and its old slot is zeroed.
  EXPECT_TRUE(set.Remove(set.InternalKeys()->front()));
  EXPECT_THAT(*set.InternalValues(), ElementsAre(Matrix4(3), Matrix4(20), Matrix4(0), Matrix4(0)));
  EXPECT_THAT(*set.InternalKeys(), ElementsAre(3, 2, 0, 0));
  EXPECT_EQ(set.IndexOf(3), 0);
  // The walk had already visited slot 0, so it passes over the entry that moved there and finds
  // only key 2.
  EXPECT_THAT(Rest(walk), ElementsAre(Matrix4(20)));
  EXPECT_THROW(set.GetByIndex(2), ArgumentError);
  EXPECT_THROW(set.Item(1), KeyNotFoundError);
}

TEST(FastAccessSet, GrowsAndTrimsIntoNewArrays) {
  FastAccessSet<int, int> set(5);
  for (int key = 0; key < 5; ++key) set.Add(key, key);
  // Holds the five-slot array. Keys 0 to 4 are overwritten in it, then the sixth key moves the set
  // to a new array of ten, so the later update of key 0 to 7 does not show here.
  const auto before = set.InternalValues();
  for (int key = 0; key < 9; ++key) set.Add(key, -key);
  set.Update(0, 7);
  EXPECT_THAT(*before, ElementsAre(0, -1, -2, -3, -4));
  // Nine entries in ten slots are left as they are, while eight in ten are trimmed to eight.
  set.TrimExcess();
  EXPECT_EQ(set.Capacity(), 10);
  set.Remove(8);
  set.TrimExcess();
  EXPECT_EQ(set.Capacity(), 8);
  set.Clear();
  set.TrimExcess();
  set.Add(1, 1);
  EXPECT_EQ(set.Capacity(), 4);
  EXPECT_THROW((FastAccessSet<int, int>(-1)), ArgumentError);
}

// Only 60 ids and 8 values are drawn, which makes repeated ids and equal values frequent, and the
// fixed seed makes each run the same.
TEST(IndexedSkipList, AgreesWithASortedListThroughRandomChanges) {
  IndexedSkipList<float> list(0, 3);
  std::vector<std::pair<int, float>> model, inRange;
  std::minstd_rand random(1);
  for (int step = 0; step < 2000; ++step) {
    const int id = random() % 60;
    const float value = random() % 8;
    const auto present = std::ranges::find(model, id, &std::pair<int, float>::first);
    // An entry updated to the value it already has keeps its place among its equals, so the model
    // must leave it alone.
    const bool removes = random() % 3 == 0, stays = present != model.end() && present->second == value;
    if (removes) {
      ASSERT_EQ(list.Remove(id), present != model.end());
    } else if (!list.Update(id, value)) {
      list.Insert(id, value);
    }
    if (present != model.end() && (removes || !stays)) model.erase(present);
    // The lower bound puts a new entry in front of its equals, which is the order expected of the
    // list: newest first.
    if (!removes && !stays)
      model.emplace(std::ranges::lower_bound(model, value, {}, &std::pair<int, float>::second), id, value);
    ASSERT_EQ(list.ToPairArray(), model);
  }
  EXPECT_EQ(list.GetMax(), model.back().second);
  // Both ends of the range belong to it. Reversed bounds, below, give no pairs instead of an
  // error.
  std::erase_if(model, [](auto& entry) { return entry.second < 2 || entry.second > 4; });
  list.GetRangePairs(2, 4, inRange);
  EXPECT_EQ(inRange, model);
  EXPECT_EQ(list.GetRangePairs(4, 2, inRange), 0);
  for (int id : list.ToIdArray()) list.Remove(id);
  EXPECT_EQ(list.CurrentLevel(), 0);
}

TEST(IndexedSkipList, OrdersNanFirstAndRefusesMisuse) {
  IndexedSkipList<float> list;
  for (int id = 0; const float value : {0.f, NAN, -0.f, -INFINITY, NAN}) list.Insert(++id, value);
  // Both NaN come before minus infinity and count as equal, so the newer id 5 leads. -0 equals 0,
  // which puts id 3 before id 1 by the same rule.
  EXPECT_THAT(list.ToIdArray(), ElementsAre(5, 2, 4, 3, 1));
  EXPECT_THROW(list.Insert(1, 1), ArgumentError);
  auto walk = list.GetEnumerator();
  walk.MoveNext();
  list.Clear();
  EXPECT_THROW(walk.MoveNext(), InvalidOperationError);
  EXPECT_THAT([&] { list.GetMin(); }, ThrowsMessage<InvalidOperationError>(StrEq("SkipList is empty")));
  EXPECT_THAT([&] { list.Item(7); }, ThrowsMessage<KeyNotFoundError>(StrEq("ID '7' not found")));
  EXPECT_THAT([] { IndexedSkipList<float>(-1, 0); }, ThrowsMessage<ArgumentError>(HasSubstr("'capacity'")));
  EXPECT_THAT([] { IndexedSkipList<float>(0, 33); }, ThrowsMessage<ArgumentError>(HasSubstr("'maxLevel'")));
}

TEST(StrictArrayPool, HandsBackTheNewestArrayOfThatLengthReset) {
  using Pool = StrictArrayPool<int>;
  Pool::Array older = Pool::Rent(3), newer = Pool::Rent(3);
  newer[2] = 9;
  // Moving the array hands over its storage, so the address still identifies it when it is rented
  // again.
  const int* address = &newer[2];
  Pool::Return(std::move(older));
  Pool::Return(std::move(newer));
  EXPECT_EQ(Pool::Rent(2).length, 2);
  const Pool::Array again = Pool::Rent(3);
  EXPECT_EQ(&again[2], address);
  EXPECT_EQ(again[2], 0);
  EXPECT_THROW(Pool::Return({}), ArgumentError);
}

TEST(References, TheHooksFireAtZero) {
  struct Counted : XRef, XCCRef {
    void OnRefZero() override { ++zeros; }
    void CCOnDestroy(int ret, std::string_view reason) override { farewell += Concat(ret, reason); }
    int zeros = 0;
    std::string farewell;
  } object;
  // Each setter checks the sum of the counts: 0 fires, 1 does not, 1 - 1 fires again, which makes
  // two.
  object.SetHandlingRef(0);
  object.SetInnerRef(1);
  object.SetOuterRef(-1);
  EXPECT_EQ(object.zeros, 2);
  // The sum wraps like any 32-bit addition.
  object.SetInnerRef(INT32_MIN);
  object.SetOuterRef(INT32_MIN);
  EXPECT_EQ(object.zeros, 3);
  object.CCAddRef();
  // The farewell comes with the second release, so the count was 2 after CCAddRef and a new object
  // starts at 1. Going below zero does not repeat it.
  for (int left : {1, 0, -1}) EXPECT_EQ(object.CCRelease(left, "gone"), left);
  EXPECT_EQ(object.farewell, "0gone");
}

TEST(SingletonThread, IsMadeOnceAndAgainAfterDestroy) {
  // Stands outside the struct because a local class cannot have static data members. It counts
  // constructions, so a second object would show the number 2.
  static int made = 0;
  struct Only : Singleton<Only> {
    using Singleton::Destroy;
    int number = ++made;
  };
  EXPECT_FALSE(Only::Exists());
  // Holds the four threads back until the last one arrives, so that they race for the first
  // Instance.
  std::latch start(4);
  std::vector<std::jthread> threads;
  for (int i = 0; i < 4; ++i) {
    threads.emplace_back([&] {
      start.arrive_and_wait();
      EXPECT_EQ(Only::Instance().number, 1);
    });
  }
  // Clearing the vector joins the threads, so none is still running when the object is destroyed
  // below.
  threads.clear();
  Only& first = Only::Instance();
  first.Destroy();
  EXPECT_EQ(Only::Instance().number, 2);
  // The old reference must stay readable after Destroy, which forgets the object without ending
  // its storage.
  EXPECT_EQ(first.number, 1);
}

}  // namespace
}  // namespace XFrameWork
