/*
 * Runs one game folder as a test: it gathers a copy, packs it, plays it headless and turns the
 * outcome into the exit status. Options, package, root folder and test table must be in place
 * before the game runs, and problems are collected only after it has returned. Standard exceptions
 * on the way end in main's handler.
 */
#include <sstream>

#include <fmt/format.h>

#include "app/Launch.h"
#include "engine/base/Files.h"
#include "engine/host/Application.h"
#include "pack/Packer.h"
#include "scripttest/TestTable.h"
#include "support/Paths.h"

namespace {

namespace fs = std::filesystem;
using namespace Engine;

constexpr std::string_view kUsage = R"(Usage: tolvo-scripttest FOLDER [NAME VALUE]...

Packs a game folder and plays it without a window, in frames of 0.02 s, with the table `Test` for its scripts.
The options are the player's; those in FOLDER/options.txt come first.
)";

// A folder without its own gets the sample game's.
constexpr const char* kLoaders = "lua/App/ResUtil.lua";

void GatherSource(const fs::path& folder, const fs::path& source) {
  if (!fs::exists(folder / "lua/main.lua"))
    throw std::runtime_error(folder.string() + " has no lua/main.lua");
  // Work goes on in a copy, so adding the loader leaves the given folder unchanged.
  fs::copy(folder, source, fs::copy_options::recursive);
  fs::create_directories((source / kLoaders).parent_path());
  fs::copy_file(Testing::SourcePath("examples/frontier") / kLoaders, source / kLoaders,
                fs::copy_options::skip_existing);
}

std::vector<std::string> GameArguments(const fs::path& folder, std::span<char*> given) {
  std::vector<std::string> arguments{"tolvo-scripttest"};
  if (const std::string file = folder / "options.txt"; IsFile(file)) {
    std::istringstream words{std::string(AsText(ReadFile(file)))};
    // Words are split at white space without regard to quotes, so a value in the file cannot
    // contain a space.
    for (std::string word; words >> word;) arguments.push_back(word);
  }
  arguments.insert(arguments.end(), given.begin(), given.end());
  return arguments;
}

bool RunTest(const fs::path& folder, std::span<char*> givenOptions) {
  // These defaults are set before Read, which may replace them. The platform it reads also decides
  // the package's form below.
  XFrameWork::LaunchOptions options{.headless = true, .step = 0.02f};
  Application::SetArguments(GameArguments(folder, givenOptions));
  options.Read(Application::Arguments());

  const Testing::ScratchFolder scratch;
  GatherSource(folder, scratch.Path("source"));
  Pack::PackGame(scratch.Path("source"), scratch.Path("game"),
                 options.platform == Platform::Android ? Pack::Form::AndroidPackage : Pack::Form::Package);
  Folders::SetRoot(scratch.Path("game"));
  Testing::TestTable::Install();
  const int exitCode = XFrameWork::RunGame(options);

  const std::vector<std::string> problems = Testing::TestTable::TakeProblems();
  for (const std::string& problem : problems) fmt::print(stderr, "FAILED {}\n", problem);
  // Both are needed: a script's failed cases are recorded as problems while the game itself may
  // still exit with success.
  return exitCode == EXIT_SUCCESS && problems.empty();
}

}  // namespace

int main(int argc, char** argv) try {
  if (argc < 2 || std::string_view(argv[1]) == "--help") {
    fmt::print(argc < 2 ? stderr : stdout, "{}", kUsage);
    return argc < 2 ? EXIT_FAILURE : EXIT_SUCCESS;
  }
  // argc is at least 2 here, so the span is valid, and empty when no options follow the folder.
  return RunTest(argv[1], {argv + 2, argv + argc}) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
  fmt::print(stderr, "tolvo-scripttest: {}\n", error.what());
  return EXIT_FAILURE;
}
