#pragma once

#include <gmock/gmock.h>
#include <sys/wait.h>

#include "engine/base/ToText.h"
#include "support/Paths.h"

namespace Testing {

// Runs the built programs in a scratch folder.
class Programs : public testing::Test {
 public:
  // Runs one of the built programs in the scratch folder, and gives its exit code.
  int Run(std::string_view program, std::string_view arguments) {
    const std::string command =
        Engine::Concat("cd '", scratch.Path(), "' && '", (BuildPath("bin") / program).string(), "' ",
                       arguments, " >output.txt 2>&1");
    const int status = std::system(command.c_str());
    output = scratch.Read("output.txt");
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  // Makes the folder `folder`: the sample with a small map, and `script` at the end of its main.lua.
  void MakeSample(const std::string& script = "", const std::string& folder = "game") {
    ASSERT_EQ(Run("frontier-generate",
                  Engine::Concat('\'', SourcePath("examples/frontier").string(), "' ", folder, " 160")),
              0)
        << output;
    scratch.Write(folder + "/lua/main.lua", scratch.Read(folder + "/lua/main.lua") + script);
  }

  ScratchFolder scratch;
  std::string output;
};

}  // namespace Testing
