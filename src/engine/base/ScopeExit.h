#pragma once

#include <utility>

namespace Engine {

// Runs a function when the scope ends, also when an error passes through it.
template <class F>
class [[nodiscard]] ScopeExit {
 public:
  explicit ScopeExit(F function) : mFunction(std::move(function)) {}
  ScopeExit(const ScopeExit&) = delete;
  ~ScopeExit() { mFunction(); }

 private:
  F mFunction;
};

// Gives a variable a value until the scope ends.
template <class T>
class [[nodiscard]] ScopedValue {
 public:
  ScopedValue(T& variable, T value)
      : mVariable(variable), mBefore(std::exchange(variable, std::move(value))) {}
  ScopedValue(const ScopedValue&) = delete;
  ~ScopedValue() { mVariable = std::move(mBefore); }

 private:
  T& mVariable;
  T mBefore;
};

}  // namespace Engine
