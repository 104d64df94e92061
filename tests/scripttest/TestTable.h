#pragma once

#include <map>

#include "engine/script/LuaState.h"

namespace Testing {

// The scripts' `Test` table, which docs/scripting.md describes. Its state outlives reboots.
class TestTable {
 public:
  // Before the boot: from then on it hears the log, and joins every new Lua state.
  static void Install();
  // After the engine's shutdown: all that went wrong. A test that passed has nothing.
  static std::vector<std::string> TakeProblems();

  static void Describe(Engine::Class<TestTable>& c);
};

}  // namespace Testing
