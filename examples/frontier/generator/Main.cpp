/*
 * Checks the arguments, copies the sample's files, then writes the art and the map of a freshly
 * built Land into the copy's assets. The seed is fixed, so a given size always yields the same
 * land.
 */
#include <cstdio>

#include "Art.h"
#include "MapWriter.h"
#include "engine/base/Error.h"
#include "engine/base/Strings.h"

namespace {

namespace fs = std::filesystem;
using namespace Frontier;

constexpr const char* kUsage = R"(usage: frontier-generate SOURCE OUT [SIZE]

Copies the sample game SOURCE to the new folder OUT and adds its map, art and sound, ready for tolvo-pack.
SIZE is the side of the map: a multiple of 80, up to the default of 1200.
)";

// 15 by 15 towns give regions up to 225. The next multiple, 1280, would reach 256, too many for a
// byte.
constexpr int kFullSize = 1200;
constexpr uint32_t kSeed = 7;

int ParseSize(const std::string& text) {
  // Text that is no number becomes 0 and is refused by the same check.
  const int size = Engine::TryParseNumber<int32_t>(text).value_or(0);
  if (size <= 0 || size > kFullSize || size % Land::kTownSpacing != 0)
    throw Engine::FormatError("no map can have the size '" + text + "'");
  return size;
}

void Generate(const fs::path& source, const fs::path& game, int size) {
  fs::create_directories(game);
  // Copying comes first, since it throws where a file already exists, while Output replaces files.
  for (const char* part : {"game.json", "lua", "assets"})
    fs::copy(source / part, game / part, fs::copy_options::recursive);
  const Output out(game / "assets");
  WriteArt(out);
  WriteMap(Land(size, kSeed), out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::string_view(argv[1]) == "--help") return std::fputs(kUsage, stdout) < 0;
  if (argc != 3 && argc != 4) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  try {
    Generate(argv[1], argv[2], argc == 4 ? ParseSize(argv[3]) : kFullSize);
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "frontier-generate: {}\n", error.what());
    return 1;
  }
}
