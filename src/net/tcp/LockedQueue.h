#pragma once

#include <algorithm>
#include <deque>
#include <memory>
#include <mutex>

namespace XFrameWork {

// A first-in-first-out queue of shared objects, for any thread.
template <class T>
class LockedQueue {
 public:
  void Add(std::shared_ptr<T> item) {
    const std::lock_guard lock(mMutex);
    mItems.push_back(std::move(item));
  }

  // Null when the queue is empty.
  std::shared_ptr<T> Take() {
    const std::lock_guard lock(mMutex);
    if (mItems.empty()) return nullptr;
    std::shared_ptr<T> item = std::move(mItems.front());
    mItems.pop_front();
    return item;
  }

  // Whether that very object waits in the queue.
  bool Contains(const T& item) const {
    const std::lock_guard lock(mMutex);
    return std::ranges::any_of(mItems, [&](const std::shared_ptr<T>& each) { return each.get() == &item; });
  }

  void Clear() {
    const std::lock_guard lock(mMutex);
    mItems.clear();
  }

 private:
  mutable std::mutex mMutex;
  std::deque<std::shared_ptr<T>> mItems;
};

}  // namespace XFrameWork
