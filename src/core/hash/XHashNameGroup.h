#pragma once

#include <concepts>
#include <memory>
#include <vector>

#include "core/hash/XHashNameBlizz.h"
#include "engine/base/Error.h"

namespace XFrameWork {

// A fixed number of slots for one record each. A record's slot is its offset hash modulo that number.
template <std::derived_from<XHashNameBlizz> T>
class XHashNameGroup {
 public:
  using Record = std::shared_ptr<T>;

  explicit XHashNameGroup(int hashCount) {
    if (hashCount <= 0)
      throw Engine::ArgumentError("hashCount",
                                  Engine::Concat("a group needs at least one slot, got ", hashCount));
    mSlots.resize(hashCount);
  }

  Record FindHashNameInGroup(uint32_t offset, uint32_t a, uint32_t b) const {
    const Record& record = mSlots[SlotOf(offset)];
    return record && record->IsSameHashName(offset, a, b) ? record : nullptr;
  }
  Record FindHashNameInGroup(const Record& that) const {
    const T& name = Engine::Require(that, "the record");
    return FindHashNameInGroup(name.GetHashOffset(), name.GetHashA(), name.GetHashB());
  }

  // Replaces or removes the record of the same name; false when the group has none.
  bool UpdateHashNameInGroup(const Record& that, bool bSetNull) {
    if (!FindHashNameInGroup(that)) return false;
    mSlots[SlotOf(that->GetHashOffset())] = bSetNull ? nullptr : that;
    return true;
  }

  bool IsEmptyInGroup(uint32_t hashOffset) const { return !mSlots[SlotOf(hashOffset)]; }
  void SetHashNameInGroup(const Record& that) {
    mSlots[SlotOf(Engine::Require(that, "the record").GetHashOffset())] = that;
  }

 private:
  size_t SlotOf(uint32_t hashOffset) const { return hashOffset % mSlots.size(); }

  std::vector<Record> mSlots;
};

}  // namespace XFrameWork
