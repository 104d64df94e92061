#pragma once

namespace XFrameWork {

// Three counts of references, and a hook for when they add up to zero. Main thread only.
//
// Every store that leaves the sum at 0 calls OnRefZero, also when it was 0 before. The hook is the last
// thing that a setter does, so it may drop the object; a caller that goes on using it keeps an owner.
class XRef {
 public:
  virtual ~XRef() = default;

  // A plain 32-bit sum, which wraps: counts of opposite sign that add up to 0 make it 0.
  virtual int RefCount() const {
    return static_cast<int>(static_cast<unsigned>(mInnerRef) + static_cast<unsigned>(mOuterRef) +
                            static_cast<unsigned>(mHandlingRef));
  }

  // Held by other records that depend on this one.
  int InnerRef() const { return mInnerRef; }
  void SetInnerRef(int count) { Store(mInnerRef, count); }
  // Held by users from outside.
  virtual int OuterRef() const { return mOuterRef; }
  virtual void SetOuterRef(int count) { Store(mOuterRef, count); }
  // Held while work on the object is under way.
  int HandlingRef() const { return mHandlingRef; }
  void SetHandlingRef(int count) { Store(mHandlingRef, count); }

 protected:
  virtual void OnRefZero() {}

 private:
  void Store(int& field, int count) {
    field = count;
    if (RefCount() == 0) OnRefZero();
  }

  int mInnerRef = 0;
  int mOuterRef = 0;
  int mHandlingRef = 0;
};

}  // namespace XFrameWork
