/*
 * Takes one snapshot of the C heap, the script heap and texture memory.
 */
#include "engine/device/MemoryUse.h"

#include <malloc.h>

#include "engine/gfx/Graphics.h"
#include "engine/script/LuaState.h"

namespace Engine {

MemoryUse MemoryUse::Measure() {
  const struct mallinfo2 heap = mallinfo2();
  // Blocks mapped one by one lie outside the arenas, so `hblkhd` counts in both sums.
  return {.reserved = static_cast<int64_t>(heap.arena + heap.hblkhd),
          .allocated = static_cast<int64_t>(heap.uordblks + heap.hblkhd),
          .scriptHeap = static_cast<int64_t>(LuaState::MemoryBytes()),
          .textures = Graphics::GetStatistics().textureBytes};
}

}  // namespace Engine
