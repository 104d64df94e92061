#pragma once

#include <deque>
#include <unordered_set>

namespace XFrameWork {

// The entity ids of all renders. Released ids are given out again, oldest first, before any new one.
class GPUInstGUID {
 public:
  static void Init();
  static void Uninit();
  static int Query();
  // A second release is logged and changes nothing.
  static void Release(int eid);

 private:
  static inline int mAutoId = 0;
  static inline std::deque<int> mUidPool;
  static inline std::unordered_set<int> mUidHash;
};

}  // namespace XFrameWork
