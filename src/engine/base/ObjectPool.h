#pragma once

#include <functional>
#include <vector>

namespace Engine {

// Keeps objects for reuse. T is what refers to one: a shared_ptr, a unique_ptr or a Handle.
template <class T>
class ObjectPool {
 public:
  using Action = std::function<void(const T&)>;

  // The capacity only reserves room; nothing is created before it is asked for. Either action may be empty.
  ObjectPool(std::function<T()> create, size_t capacity, size_t maxIdle, Action onRelease = {},
             Action onDestroy = {})
      : mCreate(std::move(create)),
        mOnRelease(std::move(onRelease)),
        mOnDestroy(std::move(onDestroy)),
        mMaxIdle(maxIdle) {
    mIdle.reserve(capacity);
  }

  // The object that was released last, or a new one.
  T Get() {
    if (mIdle.empty()) return mCreate();
    T object = std::move(mIdle.back());
    mIdle.pop_back();
    return object;
  }

  // Runs the release action; then keeps the object or, when the pool is full, runs the destroy action.
  void Release(T object) {
    if (mOnRelease) mOnRelease(object);
    if (mIdle.size() < mMaxIdle) {
      mIdle.push_back(std::move(object));
    } else if (mOnDestroy) {
      mOnDestroy(object);
    }
  }

  // Drops the idle objects, each after the destroy action.
  void Clear() {
    std::vector<T> idle;
    idle.swap(mIdle);
    if (!mOnDestroy) return;
    for (const T& object : idle) mOnDestroy(object);
  }

 private:
  std::function<T()> mCreate;
  Action mOnRelease;
  Action mOnDestroy;
  size_t mMaxIdle;
  std::vector<T> mIdle;
};

}  // namespace Engine
