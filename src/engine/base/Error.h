#pragma once

#include <array>
#include <exception>
#include <span>
#include <string>
#include <string_view>

namespace Engine {

// The root of every failure that the engine and the framework raise. Scripts see one as a Lua error.
class Error : public std::exception {
 public:
  explicit Error(std::string message);

  const char* what() const noexcept override { return mMessage.c_str(); }
  const std::string& Message() const { return mMessage; }
  // Puts what raised it in front, as "Lamp.Dim: " and the message, where the raiser did not know its name.
  void NameSubject(std::string_view subject);
  // The class name without its namespace, such as "RangeError".
  std::string Kind() const;
  // Where it was raised: the few frames of our own code, briefly named, one to a line.
  virtual std::string Stack() const;
  // The return addresses taken where it was raised, which Stack names.
  std::span<void* const> Frames() const { return std::span(mFrames).first(mFrameCount); }

 private:
  std::string mMessage;
  std::array<void*, 24> mFrames;
  int mFrameCount;
};

// Something absent or destroyed was used.
struct NullError : Error {
  using Error::Error;
};

struct ArgumentError : Error {
  ArgumentError(std::string_view parameterName, std::string_view problem);
  std::string parameter;
};

struct RangeError : Error {
  using Error::Error;
};
struct FormatError : Error {
  using Error::Error;
};
struct OverflowError : Error {
  using Error::Error;
};
struct TypeError : Error {
  using Error::Error;
};
struct KeyNotFoundError : Error {
  using Error::Error;
};
struct InvalidOperationError : Error {
  using Error::Error;
};
struct NotSupportedError : Error {
  using Error::Error;
};
struct IoError : Error {
  using Error::Error;
};
struct EndOfStreamError : IoError {
  using IoError::IoError;
};

// Raised by a script. The message ends with the script's traceback.
struct ScriptError : Error {
  using Error::Error;
  std::string Stack() const override { return {}; }
};

// "Kind: message", and the stack on the following lines when the error has one.
std::string ErrorText(const std::exception& error);

[[noreturn]] void ThrowNull(std::string_view what);
// For an index counted from 0, as At takes it.
[[noreturn]] void ThrowOutOfRange(long long index, size_t count);

// What a pointer, an optional or a handle refers to; a NullError that names `what` when it is empty.
template <class Nullable>
decltype(auto) Require(Nullable&& value, std::string_view what) {
  if (!value) ThrowNull(what);
  return *value;
}

// list[index] for an index that comes from outside; a RangeError when there is no such element.
template <class List>
decltype(auto) At(List& list, long long index) {
  if (index < 0 || static_cast<size_t>(index) >= std::size(list)) ThrowOutOfRange(index, std::size(list));
  return list[static_cast<size_t>(index)];
}

}  // namespace Engine
