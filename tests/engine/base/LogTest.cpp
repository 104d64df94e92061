/*
 * Logs from a worker and the main thread: a listener hears both, while the main-thread event hears
 * neither the worker nor what its own handler logs.
 */
#include <gmock/gmock.h>

#include "engine/base/Log.h"
#include "engine/base/ToText.h"

namespace {

using namespace Engine;

TEST(LogThreads, ListenersHearEveryThreadAndTheMainEventNeverReenters) {
  std::vector<std::string> everywhere, onMain;
  const Log::Listener listener([&](const LogEntry& line) { everywhere.push_back(line.message); });
  Log::MainThreadLines().Add([&](const LogEntry& line) {
    onMain.push_back(line.message);
    // Would recurse without end if the event were raised again from inside its handler.
    Log::Info("echo");
  });
  std::thread worker([] { Log::Warning("worker"); });
  Log::Info(Concat(true, ' ', 0.1f, ' ', 5.0, ' ', 1e20f, ' ', LogType::Assert, std::optional<int>()));
  worker.join();
  // The handler refers to locals, so it has to go before they do.
  Log::MainThreadLines().Clear();

  EXPECT_THAT(onMain, testing::ElementsAre("True 0.1 5 1E+20 Assert"));
  EXPECT_THAT(everywhere, testing::UnorderedElementsAre(onMain[0], "echo", "worker"));
}

}  // namespace
