/*
 * Builds the engine's errors and their text, taking the call stack when an error is made and
 * naming its frames only when Stack is asked.
 */
#include "engine/base/Error.h"

#include <execinfo.h>
#include <fmt/format.h>

#include "engine/base/StackTrace.h"

namespace Engine {

// Keeps at most 24 return addresses.
Error::Error(std::string message)
    : mMessage(std::move(message)), mFrameCount(backtrace(mFrames.data(), std::ssize(mFrames))) {}

void Error::NameSubject(std::string_view subject) { mMessage = fmt::format("{}: {}", subject, mMessage); }

// Error has virtual functions, so this finds the class of the actual object, not Error itself.
std::string Error::Kind() const { return ShortTypeName(typeid(*this)); }

std::string Error::Stack() const { return BriefStackText(Frames()); }

ArgumentError::ArgumentError(std::string_view parameterName, std::string_view problem)
    : Error(fmt::format("{} (parameter '{}')", problem, parameterName)), parameter(parameterName) {}

std::string ErrorText(const std::exception& error) {
  std::string text = fmt::format("{}: {}", ShortTypeName(typeid(error)), error.what());
  // Exceptions from elsewhere carry no frames, and a ScriptError gives an empty stack, so both end
  // after the message.
  if (const auto* ours = dynamic_cast<const Error*>(&error)) {
    if (const std::string stack = ours->Stack(); !stack.empty()) text += '\n' + stack;
  }
  return text;
}

void ThrowNull(std::string_view what) { throw NullError(fmt::format("{} is missing or destroyed", what)); }

void ThrowOutOfRange(long long index, size_t count) {
  // With no elements, count - 1 would wrap round to a huge number.
  if (count == 0) throw RangeError(fmt::format("index {} is out of range: there are no elements", index));
  throw RangeError(
      fmt::format("index {} must be from 0 to {}: there are {} elements", index, count - 1, count));
}

}  // namespace Engine
