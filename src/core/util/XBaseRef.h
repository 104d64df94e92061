#pragma once

#include <atomic>
#include <string_view>

namespace XFrameWork {

// A count of references that any thread may change. It starts at 1, the creator's, and frees nothing.
class XBaseRef {
 public:
  virtual ~XBaseRef() = default;

  virtual int GetReferenceCount() const { return mReferenceCount; }
  // Both return the new count.
  virtual int CCAddRef() { return ++mReferenceCount; }
  virtual int CCRelease(int /*ret*/, std::string_view /*reason*/) { return --mReferenceCount; }

 private:
  std::atomic<int> mReferenceCount = 1;
};

}  // namespace XFrameWork
