#pragma once

#include <functional>

#include "engine/base/Error.h"

namespace XFrameWork {

// A walk over a container that may change meanwhile. It must not be stepped once the container is gone.
template <class Item>
class Enumerator {
 public:
  // Stores the next item and returns true, or returns false at the end.
  using Step = std::function<bool(Item&)>;

  explicit Enumerator(Step step) : mStep(std::move(step)) {}

  // Once it has returned false it always does.
  bool MoveNext() {
    if (mStep && !mStep(mCurrent)) mStep = nullptr;
    return mStep != nullptr;
  }
  const Item& Current() const { return mCurrent; }
  [[noreturn]] void Reset() { throw Engine::NotSupportedError(""); }
  void Dispose() {}

 private:
  Step mStep;
  Item mCurrent{};
};

}  // namespace XFrameWork
