#pragma once

#include <string>

namespace XFrameWork {

// An id with its name.
struct CTKVPair {
  int id = 0;
  std::string name;
};

}  // namespace XFrameWork
