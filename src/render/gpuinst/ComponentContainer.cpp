/*
 * Holds the parts of a container that do not depend on its element type: resetting, the range
 * error and the growth rule.
 */
#include "render/gpuinst/ComponentContainer.h"

namespace XFrameWork {

using namespace Engine;

void IComponentContainer::Reset() {
  mCount = 0;
  Use();
}

void IComponentContainer::ThrowOutOfControl(int pid) {
  throw RangeError(fmt::format("index [{0}] out of control", pid));
}

// From 1024 it goes to 2048, then 4096, and from there on by the fixed step.
int IComponentContainer::GrownCapacity(int capacity) {
  constexpr int kLastThatDoubles = 2048;
  return capacity <= kLastThatDoubles ? capacity * 2 : capacity + XGPUInstDefine::CAPACITY_INC_SIZE;
}

ENGINE_ENUM(ComponentType, "", PROP_FLOAT, PROP_COLOR, PROP_MATRIX, PROP_VECTOR, PROP_SPRITE_UV01,
            PROP_SPRITE_UV23, PROP_BLOCK, FLOAT, COLOR, VECTOR, MATRIX, SPRITE, TRANSFORM, TRANSFORM_MATRIX);

}  // namespace XFrameWork
