/*
 * Gives the benchmarks an engine session, a timer for Lua statements and a count of allocations.
 * The replaced operator new raises a counter, and AllocationCounter reports by how much it rose
 * during its own life. Under a sanitizer the operators are left out, so that count stays 0.
 */
#include "Support.h"

#include "engine/host/Application.h"
#include "engine/scene/Time.h"
#include "engine/script/Convert.h"

namespace {

constexpr int kStatementsInAnIteration = 1000;

// One per thread: it needs no lock, and an allocation on another thread doesn't show in a
// benchmark's count.
thread_local size_t gAllocations = 0;

}  // namespace

// The sanitizers bring their own.
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
[[gnu::noinline]] void* operator new(size_t size) {
  ++gAllocations;
  if (void* memory = std::malloc(size)) return memory;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, size_t) noexcept { std::free(memory); }
#endif

namespace Bench {

Session::Session() { Engine::Time::SetStep(1.f / 60); }
Session::~Session() { Engine::Application::Shutdown(); }

Engine::LuaState& Session::Lua() {
  if (!mLua) mLua = std::make_unique<Engine::LuaState>();
  return *mLua;
}

void Session::TimeLua(benchmark::State& state, std::string_view setup, std::string_view statement) {
  // The setup runs once; the returned function keeps its locals as upvalues.
  const std::string code = Engine::Concat(setup, "\nreturn function() for i = 1, ", kStatementsInAnIteration,
                                          " do ", statement, " end end");
  const auto loop = Lua().Compile(code).Call<Engine::LuaFunction>();
  // One call ahead of the count and the timing.
  loop.Call();
  const AllocationCounter allocations(state);
  for (auto _ : state) loop.Call();
  state.SetItemsProcessed(state.iterations() * kStatementsInAnIteration);
}

AllocationCounter::AllocationCounter(benchmark::State& state) : mState(state), mBefore(gAllocations) {}

AllocationCounter::~AllocationCounter() {
  const auto count = static_cast<double>(gAllocations - mBefore);
  // Divided by the iterations: 3000 allocations in 1000 iterations show as 3.
  mState.counters["allocations"] = {count, benchmark::Counter::kAvgIterations};
}

}  // namespace Bench
