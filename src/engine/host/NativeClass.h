#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <variant>

namespace Engine {

// A class of the application's native side, whose static methods can be called. Main thread only.
class NativeClass {
 public:
  // The native side tells an absent text from an empty one.
  using Text = std::optional<std::string>;
  // The first stands for "no result".
  using Value = std::variant<std::monostate, Text, int32_t, bool>;

  // By its full name, with dots. Null when there is no such class, or no native side.
  static std::shared_ptr<NativeClass> Find(const std::string& name) {
    return finder ? finder(name) : nullptr;
  }
  // The native side; see JavaClasses.h.
  static inline std::function<std::shared_ptr<NativeClass>(const std::string& name)> finder;

  virtual ~NativeClass() = default;

  // The types of the result and the arguments, which are Text, int32_t or bool, pick the method. A method
  // that is missing or fails is an Error.
  template <class Result = std::monostate, class... Args>
  Result Call(const std::string& method, const Args&... args) {
    const std::array<Value, sizeof...(Args)> values{Value(args)...};
    return std::get<Result>(Invoke(method, values, Result()));
  }

 private:
  // `neutral` has the type of the result.
  virtual Value Invoke(const std::string& method, std::span<const Value> args, const Value& neutral) = 0;
};

}  // namespace Engine
