#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

namespace XFrameWork {

// The base of a plain class with one instance, made on first use from any thread.
template <class T>
class Singleton {
 public:
  static T& Instance() {
    if (T* instance = sInstance.load(std::memory_order_acquire)) return *instance;
    const std::lock_guard lock(sLock);
    if (!sInstance) sInstance = sMade.emplace_back(std::make_unique<T>()).get();
    return *sInstance;
  }
  static bool Exists() { return sInstance != nullptr; }

 protected:
  Singleton() = default;

  // The next use makes a new instance. The old one lives on for those who still refer to it.
  void Destroy() { sInstance = nullptr; }

 private:
  static inline std::mutex sLock;
  static inline std::atomic<T*> sInstance;
  static inline constinit std::vector<std::unique_ptr<T>> sMade;
};

}  // namespace XFrameWork
