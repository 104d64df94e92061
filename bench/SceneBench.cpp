#include "Support.h"
#include "engine/gfx/Graphics.h"
#include "engine/scene/Frame.h"
#include "engine/script/Convert.h"
#include "scene/spatial/DynamicField.h"
#include "scene/world/XWorldMover.h"
#include "shell/lua/XLuaManager.h"

namespace {

using XFrameWork::DynamicField;

// A square grid of points one unit apart, so that a circle has the same hits whatever the count.
template <int Count>
void PointQueries(benchmark::State& state) {
  const int side = static_cast<int>(std::sqrt(Count));
  for (int i = 1; i < Count; ++i)
    DynamicField::Add(static_cast<float>(i % side), static_cast<float>(i / side));
  const int center = DynamicField::Add(static_cast<float>(side / 2), static_cast<float>(side / 2));
  for (auto _ : state) benchmark::DoNotOptimize(DynamicField::QueryCircle(center, 3));
  DynamicField::Clear();
}
BENCHMARK(PointQueries<50000>)->Name("PointQueries/Ours");
BENCHMARK(PointQueries<5000>)->Name("PointQueries/Reference");

}  // namespace

namespace {

using namespace Engine;
using namespace XFrameWork;

constexpr int kMoves = 1000;
constexpr std::string_view kMoveGame = R"(
  game = {steps = 0}
  function game:BigWorldObjMoveUpdate(id) self.steps = self.steps + 1 end
  XFrameWork.XLuaManager.BindLua_LGameInterface(game))";

// A frame in which a thousand objects move, and each move reports its step to the game table.
void WorldMovesOurs(benchmark::State& state) {
  Bench::Session session;
  Graphics::SetDrawsFrames(false);
  const auto host = SceneObject::New("RootGame")->AddComponent<XLuaManager>();
  host->DoString(kMoveGame);
  for (int i = 0; i < kMoves; ++i) {
    const Handle<Transform> walker = SceneObject::New("Walker")->GetTransform();
    XWorldMover::Ins()->CreateMoveTrans(walker, static_cast<float>(i), 100, 1e6f);
  }
  Frame::Run();
  const auto steps = [] { return XLuaManager::GetLuaState()->Compile("return game.steps").Call<double>(); };
  const double before = steps();
  {
    const Bench::AllocationCounter allocations(state);
    for (auto _ : state) Frame::Run();
  }
  // Each frame must have reached the scripts once for every move.
  state.counters["reports"] = {steps() - before, benchmark::Counter::kAvgIterations};
  XWorldMover::Ins()->RemoveAllMover();
  DestroyNow(host);
}
BENCHMARK(WorldMovesOurs)->Name("WorldMoves/Ours");

// The same thousand calls of the same handler, by hand.
void WorldMovesReference(benchmark::State& state) {
  Bench::Session session;
  LuaState& lua = session.Lua();
  lua.Compile(kMoveGame.substr(0, kMoveGame.find("XFrameWork"))).Call();
  const Script::Frame frame;
  lua_State* L = frame.L;
  lua_getglobal(L, "game");
  const int game = lua_gettop(L);
  for (auto _ : state) {
    for (int i = 0; i < kMoves; ++i) {
      lua_getfield(L, game, "BigWorldObjMoveUpdate");
      lua_pushvalue(L, game);
      lua_pushinteger(L, i);
      if (lua_pcall(L, 2, 0, 0) != 0) lua_pop(L, 1);
    }
  }
}
BENCHMARK(WorldMovesReference)->Name("WorldMoves/Reference");

}  // namespace
