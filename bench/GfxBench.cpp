/*
 * Times a frame full of sprites, and the start of a program up to its first frame. The sprite case
 * runs inside this process and also reports allocations and draws per frame. The start-up cases
 * launch a separate program through the shell for each iteration: a player with a tiny packed
 * game, or a bare window as the reference.
 */
#include "Support.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Graphics.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/scene/Frame.h"
#include "pack/Packer.h"
#include "support/Paths.h"

namespace Engine {
namespace {

// A whole frame of 5,000 sprites of 16 x 16 pixels from one texture, which should take one draw.
void SpriteFrame(benchmark::State& state) {
  const Bench::Session session;
  const auto camera = SceneObject::New()->AddComponent<Camera>();
  camera->orthographic = true;
  camera->orthographicSize = 4.8f;
  const auto texture = ImageTexture::New(Image(256, 256));
  for (int i = 0; i < 5000; ++i) {
    const auto renderer = SceneObject::New()->AddComponent<SpriteRenderer>();
    // Walks the 256 tiles of a 16 by 16 grid, then starts again: sprite 17 takes the tile at (16,
    // 16).
    renderer->SetSprite(Sprite::New(texture, {.rect = {i % 16 * 16.f, i / 16 % 16 * 16.f, 16, 16}}));
    // Sprites stand in 100 rows of 50, inside the 9.6 units of height that the camera shows.
    // Depths are scattered from 1 to 101 (38, 75, 11 for sprites 1 to 3), so the order of creation
    // is not the order of depth.
    renderer->GetTransform()->SetPosition({i % 50 * 0.1f - 2.5f, i / 50 * 0.09f - 4.5f, 1 + i * 37 % 101});
  }
  const auto drawToTheEnd = [] {
    Frame::Run();
    // Reading a pixel back makes the frame wait until its drawing is done.
    Graphics::ReadPixels({0, 0, 1, 1});
  };
  drawToTheEnd();

  const int64_t before = Graphics::GetStatistics().draws;
  {
    const Bench::AllocationCounter allocations(state);
    for (auto _ : state) drawToTheEnd();
  }
  // kAvgIterations divides the difference by the iterations, which gives draws per frame.
  state.counters["draws"] = {double(Graphics::GetStatistics().draws - before),
                             benchmark::Counter::kAvgIterations};
}
BENCHMARK(SpriteFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

void TimeProgram(benchmark::State& state, const std::string& command) {
  if (!std::getenv("DISPLAY")) return state.SkipWithError("it needs a display; xvfb-run gives one");
  for (auto _ : state) {
    if (std::system(Concat(command, " >/dev/null 2>&1").c_str()) != 0)
      return state.SkipWithError("the program failed");
  }
}

void FirstFrameOurs(benchmark::State& state) {
  const Testing::ScratchFolder scratch;
  scratch.Write("game/game.json", "{}");
  scratch.Write("game/lua/main.lua", "Engine.SceneObject.New('Camera'):AddComponent(Engine.Camera)");
  // Packed once before the timing, which then covers launching the player and its single frame.
  Pack::PackGame(scratch.Path("game"), scratch.Path("out"));
  TimeProgram(state, Concat("cd '", scratch.Path("out"), "' && '",
                            Testing::BuildPath("bin/tolvo-player").string(), "' -frames 1"));
}
// Wall time, because the work happens in a child process, whose CPU time is not this one's.
BENCHMARK(FirstFrameOurs)
    ->Name("FirstFrame/Ours")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(10);

void FirstFrameReference(benchmark::State& state) {
  TimeProgram(state, Concat('\'', Testing::BuildPath("bin/tolvo-bare-window").string(), '\''));
}
BENCHMARK(FirstFrameReference)
    ->Name("FirstFrame/Reference")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(10);

}  // namespace
}  // namespace Engine
