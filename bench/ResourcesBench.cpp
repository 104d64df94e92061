/*
 * Times three jobs of the resource layer: finding text assets in a packed bundle, booting from a
 * manifest of a given length, and extracting a large archive. Each benchmark builds a Game before
 * its timed loop: this writes a tiny source tree into a scratch folder, packs it there and creates
 * the manager that the loop then drives. In the first two, the Ours and Reference runs share one
 * function and differ just in the size they pass.
 */
#include <fstream>

#include "Support.h"
#include "core/config/XAppVariant.h"
#include "engine/base/Log.h"
#include "engine/base/ScopeExit.h"
#include "engine/host/Platform.h"
#include "engine/reflect/Json.h"
#include "engine/scene/Frame.h"
#include "pack/Packer.h"
#include "pack/ZipWriter.h"
#include "resources/XResourceFinder.h"
#include "resources/XResourceManager.h"
#include "resources/files/XDataFile.h"
#include "resources/files/XDataJsonInfo.h"
#include "resources/scripts/XLuaLoader.h"
#include "shell/lua/XLuaManager.h"
#include "support/Paths.h"

namespace {

using namespace Engine;
using namespace XFrameWork;

// A packed game with that many texts in the folder "Notes", and a resource manager.
struct Game {
  explicit Game(int notes) {
    Log::EchoToConsole(false);
    Folders::SetRoot(scratch.Path());
    XAppVariant::Reset();
    scratch.Write("game/lua/main.lua", "");
    for (int i = 0; i < notes; ++i) scratch.Write(Concat("game/assets/Notes/Note", i, ".txt"), "text");
    Pack::PackGame(scratch.Path("game"), scratch.Path());
    manager = SceneObject::New()->AddComponent<XResourceManager>();
  }
  // Runs before the members go, so the manager is destroyed while the session and the scratch
  // folder still exist.
  ~Game() {
    DestroyNow(manager);
    Folders::SetRoot("");
    XAppVariant::Reset();
    Log::EchoToConsole(true);
  }

  // Declared first and so destroyed last, after the session has shut the engine down.
  Testing::ScratchFolder scratch;
  Bench::Session session;
  Handle<XResourceManager> manager;
};

// Both find a hundred different assets, spread over the bundle.
void FindInBundle(benchmark::State& state, int notes) {
  Game game(notes);
  game.manager->DoInit();
  std::vector<std::string> names;
  // The stride spreads the names: 10000 notes give Note0, Note100 up to Note9900, and 100 notes
  // give a stride of 1. Below 100 notes it would be 0, and every name the same.
  for (int i = 0; i < 100; ++i) names.push_back(Concat("Note", i * (notes / 100)));
  // Checks each name once ahead of the timing, since the loop below ignores what it finds.
  for (const std::string& name : names) Require(XResourceFinder::Sync_FindTextAsset("Notes", name, ""), name);
  for (auto _ : state) {
    for (const std::string& name : names) XResourceFinder::Sync_FindTextAsset("Notes", name, "");
  }
  game.manager->ClearAllBundle(true);
}
BENCHMARK_CAPTURE(FindInBundle, , 10000)->Name("FindInBundle/Ours");
BENCHMARK_CAPTURE(FindInBundle, , 100)->Name("FindInBundle/Reference");

// The manifests, a new Lua state, and "main.lua" from its bundle.
void BootManifest(benchmark::State& state, size_t records) {
  // Declared ahead of the game, so the loader stays replaced until the game is gone. The plus
  // turns the lambda into a plain function pointer.
  const ScopedValue loader(
      XLuaManager::makeLoader,
      +[]() -> std::shared_ptr<LuaBundleSource> { return std::make_shared<XLuaLoader>(); });
  Game game(0);
  const std::string path = "Streamingassets/data/data.json";
  auto manifest = FromJson<XDataJsonInfo>(game.scratch.Read(path));
  // Needs at least one entry to copy. Each copy is an object of its own, so renaming it leaves the
  // first alone. The size is read after the push: the entry that makes it four is named after
  // "4.jet".
  while (manifest.files.size() < records) {
    manifest.files.push_back(std::make_shared<XDataJsonFileInfo>(*manifest.files[0]));
    manifest.files.back()->name = XDataFile::BundleName2DataName(Concat(manifest.files.size(), ".jet"));
  }
  game.scratch.Write(path, ToJson(manifest));
  for (auto _ : state) {
    const auto lua = game.manager->GetSceneObject()->AddComponent<XLuaManager>();
    if (!game.manager->DoInit() || !lua->DoInit()) state.SkipWithError("the boot failed");
    // Part of the measured time. Without it the next pass would add a second Lua manager beside
    // the first.
    DestroyNow(lua);
    FlushDestroyed();
  }
}
BENCHMARK_CAPTURE(BootManifest, , 20000)->Name("BootManifest/Ours")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BootManifest, , 2000)->Name("BootManifest/Reference")->Unit(benchmark::kMillisecond);

// A line of the process's status, in MB.
double MemoryStatus(std::string_view field) {
  // Skips word by word to the field, whose name includes the colon, and reads the number behind
  // it: 2048 gives 2. An absent field leaves the stream failed and the result 0.
  std::ifstream status("/proc/self/status");
  std::string word;
  while (status >> word && word != field) continue;
  double kilobytes = 0;
  status >> kilobytes;
  return kilobytes / 1024;
}

void ExtractZip(benchmark::State& state) {
  Game game(0);
  std::filesystem::resize_file(game.scratch.Write("large", ""), 200 << 20);
  Pack::WriteZip(game.scratch.Path("large.zip"), {{"large", game.scratch.Path("large")}});
  // Starts the peak anew.
  std::ofstream("/proc/self/clear_refs") << 5;
  const double before = MemoryStatus("VmRSS:");
  for (auto _ : state) {
    // Empty while the extraction runs, then true or false. Frames run until the callback has set
    // it, so the captured reference stays valid.
    std::optional<bool> success;
    game.manager->ExtractZipFile(game.scratch.Path("large.zip"), game.scratch.Path("out"), true, nullptr,
                                 [&](const std::string&, bool isWhole) { success = isWhole; });
    for (; !success; std::this_thread::sleep_for(std::chrono::milliseconds(1))) Frame::Run();
    if (!*success) state.SkipWithError("the extraction failed");
  }
  // The peak since the reset, less what was resident before the loop.
  state.counters["extraMB"] = MemoryStatus("VmHWM:") - before;
}
BENCHMARK(ExtractZip)->Name("ExtractZip200MB")->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
