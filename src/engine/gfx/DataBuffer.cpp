/*
 * Keeps floats in memory and brings them to a GL buffer on demand: Assign gives the contents a new
 * stamp, and Prepare uploads when the stamp has changed or the buffer is too small.
 */
#include "engine/gfx/DataBuffer.h"

#include <cstring>

#include <GLES3/gl3.h>

#include "engine/gfx/Device.h"
#include "engine/script/Class.h"

namespace Engine {

FloatArray::~FloatArray() {
  if (!mBuffer) return;
  glDeleteBuffers(1, &mBuffer);
  --Device::Counters().liveObjects;
}

bool FloatArray::Holds(std::span<const float> values) const {
  // Compares bits and not numbers, so 0 and -0 differ and a NaN matches the same NaN.
  return values.size() == mValues.size() &&
         (values.empty() || std::memcmp(values.data(), mValues.data(), values.size_bytes()) == 0);
}

void FloatArray::Assign(std::span<const float> values) {
  static uint64_t lastStamp = 0;
  mValues.assign(values.begin(), values.end());
  mStamp = ++lastStamp;
}

unsigned FloatArray::Prepare(size_t minBytes) {
  if (mBuffer && mUploadedStamp == mStamp && mUploadedBytes >= minBytes) return mBuffer;
  if (!mBuffer) {
    glGenBuffers(1, &mBuffer);
    ++Device::Counters().liveObjects;
  }

  // Declared out here because `values` may point into it until the upload.
  std::vector<float> padded;
  std::span<const float> values = mValues;
  if (values.size_bytes() < minBytes) {
    padded = mValues;
    // Rounds up to whole floats, and the added ones are zero: 10 bytes become 3 floats, or 12
    // bytes.
    padded.resize((minBytes + sizeof(float) - 1) / sizeof(float));
    values = padded;
  }
  Device::Upload(GL_ARRAY_BUFFER, mBuffer, std::as_bytes(values));
  mUploadedStamp = mStamp;
  mUploadedBytes = values.size_bytes();
  return mBuffer;
}

void DataBuffer::Describe(Class<DataBuffer, Asset>& c) {
  c.Publish("Engine.DataBuffer");
  c.Method<[] { return NewAsset<DataBuffer>(); }>("New");
  c.Method<[](DataBuffer& self, const std::vector<float>& values) { self.data.Assign(values); }>("SetData");
}
ENGINE_CLASS(DataBuffer);

}  // namespace Engine
