#pragma once

#include "core/util/XBaseRef.h"

namespace XFrameWork {

// A count of references that tells its object of the last release.
class XCCRef : public XBaseRef {
 public:
  int CCRelease(int ret, std::string_view reason) override {
    const int count = XBaseRef::CCRelease(ret, reason);
    if (count == 0) CCOnDestroy(ret, reason);
    return count;
  }

 protected:
  // Runs on the thread of that release, with its arguments.
  virtual void CCOnDestroy(int /*ret*/, std::string_view /*reason*/) {}
};

}  // namespace XFrameWork
