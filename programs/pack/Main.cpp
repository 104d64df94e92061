/*
 * Reads the command line, has PackGame do the work and prints its report. The exit code is 0 for
 * success, 1 for a failed run and 2 for wrong usage.
 */
#include <cstdio>

#include "pack/Packer.h"

namespace {

constexpr const char* kUsage = R"(usage: tolvo-pack [--bundles | --android] SOURCE OUT

Packs the game folder SOURCE (game.json, lua/, assets/) into OUT/Streamingassets/data/.
  --bundles  write the bundles for development, unwrapped, into OUT/bundles/
  --android  write the package that "-platform android" runs, OUT/base.apk
)";

int Refuse(std::string_view problem) {
  fmt::print(stderr, "tolvo-pack: {}\n{}", problem, kUsage);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  Pack::Form form = Pack::Form::Package;
  std::vector<std::string> folders;
  // Options and folders may come in any order, and the last option that names a form wins. The
  // first argument is the program's own name and is skipped.
  for (const std::string argument : std::span(argv, argc).subspan(1)) {
    // The comparison becomes the exit code: 0 when the text was written, 1 when writing failed.
    if (argument == "--help") return std::fputs(kUsage, stdout) < 0;
    if (argument == "--bundles") {
      form = Pack::Form::Bundles;
    } else if (argument == "--android") {
      form = Pack::Form::AndroidPackage;
    } else if (argument.starts_with('-')) {
      return Refuse("unknown option " + argument);
    } else {
      folders.push_back(argument);
    }
  }
  if (folders.size() != 2) return Refuse("name SOURCE and OUT");

  // Failures of the packing itself are reported without the usage text, unlike those that go
  // through Refuse.
  try {
    const Pack::Report report = Pack::PackGame(folders[0], folders[1], form);
    fmt::print("packed {} scripts and {} assets into {} bundles, {} bytes: {}\n", report.scripts,
               report.assets, report.bundles, report.bytes, report.path);
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "tolvo-pack: {}\n", error.what());
    return 1;
  }
}
