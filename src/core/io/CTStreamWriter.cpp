/*
 * Writes bytes into a buffer in memory at mPosition, over what is there, and lengthens the buffer
 * when the write ends beyond it.
 */
#include "core/io/CTStreamWriter.h"

#include "engine/script/Class.h"

namespace XFrameWork {

using namespace Engine;

int64_t CTStreamWriter::GetLength() const {
  CheckOpen();
  return mBuffer->size();
}

int64_t CTStreamWriter::GetPosition() const {
  CheckOpen();
  return mPosition;
}

SharedBytes CTStreamWriter::StreamToBytes() const {
  CheckOpen();
  return std::make_shared<Bytes>(*mBuffer);
}

void CTStreamWriter::WriteBytes(ByteSpan v) {
  CheckOpen();
  // Subtracting from the limit avoids an overflow in the sum. The test comes before the resize, so
  // a refused write changes nothing.
  if (std::ssize(v) > INT32_MAX - mPosition) throw IoError("the stream is too long");
  const size_t end = mPosition + v.size();
  if (end > mBuffer->size()) mBuffer->resize(end);
  std::ranges::copy(v, mBuffer->begin() + mPosition);
  mPosition = end;
}

void CTStreamWriter::CheckOpen() const { Require(mBuffer, "the stream"); }

void CTStreamWriter::Describe(Class<CTStreamWriter, XStream>& c) {
  c.Publish("XFrameWork.CTStreamWriter");
  c.Constructor<>();
}
ENGINE_CLASS(CTStreamWriter);

}  // namespace XFrameWork
