#pragma once

#include <cstdint>

namespace Engine {

// In bytes.
struct MemoryUse {
  static MemoryUse Measure();

  // What the C allocator has from the system, and how much of that it has handed out.
  int64_t reserved = 0;
  int64_t allocated = 0;
  // The Lua state's, which has an allocator of its own.
  int64_t scriptHeap = 0;
  int64_t textures = 0;
};

}  // namespace Engine
