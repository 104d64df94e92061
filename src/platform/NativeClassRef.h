#pragma once

#include "engine/host/NativeClass.h"

namespace XFrameWork {

// A native class that is looked for at each use until it is found, and then kept until the engine shuts down.
class NativeClassRef {
 public:
  explicit NativeClassRef(std::string (*name)()) : mName(name) {}

  std::string Name() const { return mName(); }
  // Null while there is none.
  Engine::NativeClass* Get();

  // Without the class the answer is "", 0 or false.
  template <class Result = std::monostate, class... Args>
  Result Call(const std::string& method, const Args&... args) {
    if (Engine::NativeClass* const type = Get()) return type->Call<Result>(method, args...);
    return Neutral<Result>();
  }

  template <class Result>
  static Result Neutral() {
    if constexpr (std::is_same_v<Result, Engine::NativeClass::Text>) return "";
    return {};
  }

 private:
  std::string (*mName)();
  std::weak_ptr<Engine::NativeClass> mFound;
};

}  // namespace XFrameWork
