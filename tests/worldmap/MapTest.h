/*
 * Gives the map tests a generated world, a loader that serves its files and a controller that
 * counts finished loads. A test may first narrow the records or replace files, then calls Start()
 * or Load(), moves the view and lets Settle() exchange frames and answers until the map is quiet.
 * Requests stay in the loader until then, which lets a test choose the moment and order of the
 * answers.
 */
#pragma once

#include "render/gpuinst/XGPUInstManager.h"
#include "shell/lua/XLuaManager.h"
#include "support/EngineTest.h"
#include "support/GeneratedMap.h"
#include "worldmap/XSuperMapHelper.h"
#include "worldmap/XSuperMapLuaBridge.h"
#include "worldmap/scenes/XSuperMapController.h"

namespace XFrameWork::SuperMap {

using Bridge = XSuperMapLuaBridge;
using Type = XSuperMapDataType;
using Record = Testing::GeneratedMap::Record;
using enum Testing::GeneratedMap::Res;
using testing::ElementsAre;
using testing::IsEmpty;

// A controller for a generated map, whose loader answers when the test says. Positions are in edit
// coordinates.
template <class Base>
class MapFixture : public Base {
 public:
  explicit MapFixture(int chunksAcross = 4, int decorationsPerChunk = 10)
      : world(chunksAcross, decorationsPerChunk) {
    world.Serve(loader);
    controller = NewController();
  }

  Engine::LuaState& Lua() override { return *XLuaManager::GetLuaState(); }

  Handle<XSuperMapController> NewController() {
    // `template` is needed because Base is a template parameter. The callback below captures the
    // fixture, so its controllers share one `loads`.
    const auto made = this->template Spawn<XSuperMapController>();
    made->mapName = "Data/Map/M/";
    made->SetLoadCallback([this] { ++loads; });
    return made;
  }

  // Leaves the map with these records alone, each in the chunk of its rectangle's corner.
  void UseRecords(const std::map<Type, std::vector<Record>>& records) {
    // The chunk's position in the list must equal its id. A record of side 2 centred on (40, 20)
    // has its corner at (39, 19) and so goes to the chunk left of x = 40.
    world.records = [this, records](Type type, int chunkId) {
      std::vector<Record> own = records.contains(type) ? records.at(type) : std::vector<Record>();
      std::erase_if(own, [&](const Record& r) {
        return !world.Layer(type).Chunks[chunkId].Rect.Contains(r.Rect.Min());
      });
      return own;
    };
  }
  static Record Place(int32_t eid, int32_t resId, Vector2 center, float side = 2) {
    return Testing::GeneratedMap::Place(eid, resId, XSuperMapHelper::RectAround(center, Vector2(side)));
  }

  static Vector3 ToScene(Vector2 edit) { return {edit.x, 0, edit.y / XSuperMapHelper::SIN45V}; }
  void Start(Vector2 at = {20, 20}) {
    // Running comes first: a map made by SetInitPos() without it only waits.
    controller->SetRun(true);
    controller->SetInitPos(ToScene(at));
  }
  void MoveTo(Vector2 at) { controller->ShowViewAtPos(ToScene(at)); }

  // Runs frames and answers, except those that contain `withheld`, until nothing more is asked.
  void Settle(std::string_view withheld = "nothing") {
    const auto isDue = [&](const auto& request) {
      return (request.path + request.name).find(withheld) == std::string::npos;
    };
    // Ends after three frames without an answer, or two after the last one, since an answer sets
    // the count to 0 and the loop then raises it to 1.
    for (int quiet = 0; quiet < 3; ++quiet) {
      this->RunFrames();
      for (size_t i = 0; i < loader.pending.size();) {
        if (!isDue(loader.pending[i])) {
          ++i;
        } else {
          // The answered request leaves the list, so `i` already stands at the next one.
          loader.Answer(i);
          quiet = 0;
        }
      }
    }
  }
  void Load(Vector2 at = {20, 20}) {
    Start(at);
    Settle();
  }

  static GPUInstGroup& Decorations() {
    // Needs a living manager, so call it only while a map is in place.
    return Engine::Require(XGPUInstManager::Instance()->GetGPUInst(Testing::GeneratedMap::kRenderId),
                           "the group");
  }

  Testing::ScriptedLoader loader{this->scratch};
  Testing::GeneratedMap world;
  Handle<XSuperMapController> controller;
  int loads = 0;
};

using MapTest = MapFixture<Testing::EngineTest>;

}  // namespace XFrameWork::SuperMap
