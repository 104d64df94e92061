#pragma once

#include <memory>
#include <vector>

#include "engine/base/Error.h"

namespace XFrameWork {

template <class T>
concept IPoolable = requires(T record) {
  record.Reset();
};

// Recycles up to a fixed number of records, the most recently released first.
template <IPoolable T>
class Touch_ObjectPool {
 public:
  explicit Touch_ObjectPool(int maxSize) : _maxSize(maxSize) {}

  int Count() const { return static_cast<int>(_pool.size()); }
  int MaxSize() const { return _maxSize; }

  // A new record has not been reset.
  std::shared_ptr<T> Get() {
    if (_pool.empty()) return std::make_shared<T>();
    std::shared_ptr<T> item = std::move(_pool.back());
    _pool.pop_back();
    return item;
  }

  // A full pool drops the record as it is.
  void Release(std::shared_ptr<T> item) {
    if (!item) throw Engine::ArgumentError("item", "the item must not be absent");
    if (Count() >= _maxSize) return;
    item->Reset();
    _pool.push_back(std::move(item));
  }

  void Clear() { _pool.clear(); }

 private:
  std::vector<std::shared_ptr<T>> _pool;
  int _maxSize;
};

}  // namespace XFrameWork
