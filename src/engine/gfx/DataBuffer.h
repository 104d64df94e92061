#pragma once

#include <span>
#include <vector>

#include "engine/scene/Asset.h"

namespace Engine {

// Floats with a copy on the device, which is brought up to date only when they have changed.
class FloatArray {
 public:
  FloatArray() = default;
  FloatArray(const FloatArray&) = delete;
  ~FloatArray();

  std::span<const float> Values() const { return mValues; }
  bool Holds(std::span<const float> values) const;
  void Assign(std::span<const float> values);
  // No two contents, of this array or another, ever have the same.
  uint64_t Stamp() const { return mStamp; }
  // The name of a GL buffer of at least `minBytes`, padded with zeros.
  unsigned Prepare(size_t minBytes = 0);

 private:
  std::vector<float> mValues;
  uint64_t mStamp = 0;
  uint64_t mUploadedStamp = 0;
  size_t mUploadedBytes = 0;
  unsigned mBuffer = 0;
};

// Floats that a material hands to the uniform block of the property's name.
class DataBuffer final : public Asset {
 public:
  static void Describe(Class<DataBuffer, Asset>& c);

  FloatArray data;
};

}  // namespace Engine
