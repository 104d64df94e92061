#pragma once

#include <benchmark/benchmark.h>

#include "engine/script/LuaState.h"

namespace Bench {

// A running engine with frames of a fixed length, which is shut down at the end of the scope.
class Session {
 public:
  Session();
  ~Session();

  // Opened on first use.
  Engine::LuaState& Lua();
  // Times a Lua statement, which sees the loop counter `i` and the locals that `setup` declares. Every such
  // benchmark runs the same number of statements in an iteration, so their times compare with ScriptCall's.
  void TimeLua(benchmark::State& state, std::string_view setup, std::string_view statement);

 private:
  std::unique_ptr<Engine::LuaState> mLua;
};

// Reports, as the counter "allocations", how often an iteration called operator new during its life.
class AllocationCounter {
 public:
  explicit AllocationCounter(benchmark::State& state);
  ~AllocationCounter();

 private:
  benchmark::State& mState;
  size_t mBefore;
};

}  // namespace Bench
