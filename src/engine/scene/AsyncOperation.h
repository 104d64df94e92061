#pragma once

#include <memory>

#include "engine/reflect/ClassInfo.h"

namespace Engine {

// Work that finishes in a later frame. A task can `co_await` a shared_ptr to one.
class AsyncOperation : public std::enable_shared_from_this<AsyncOperation> {
 public:
  virtual ~AsyncOperation() = default;

  // Polled on the main thread.
  virtual bool IsDone() = 0;
  // From 0 to 1.
  virtual float Progress() { return IsDone() ? 1 : 0; }

  static void Describe(Class<AsyncOperation>& c);
};

}  // namespace Engine
