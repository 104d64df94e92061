/*
 * Runs a Lua state whose App.ResUtil functions pass their requests to the C++ callback OnRequest,
 * which queues them in `pending`. The test registers assets with Add or AddText, and Answer or
 * AnswerMatching takes requests off the queue, looks each up with Find and calls back into Lua.
 * With answersAtOnce set, a request is answered inside the very call that made it.
 */
#include "support/ScriptedLoader.h"

#include "core/config/XAppConst.h"
#include "core/config/XAppVariant.h"
#include "engine/assets/BuiltinAssets.h"
#include "engine/assets/TextAsset.h"
#include "shell/XBoot.h"
#include "shell/lua/XLuaManager.h"

namespace Testing {

using namespace Engine;
using namespace XFrameWork;

namespace {

// The wrappers hide two callback shapes from C++: the first group and the sprite function pass a
// leading 1 before the asset, the second group starts with the asset itself.
constexpr std::string_view kMainLua = R"(
  local util = {}
  App = {ResUtil = util}
  for _, f in ipairs{"Async_LoadTextAsset", "Async_LoadAsset", "Async_LoadMaterial"} do
    util[f] = function(path, name, cb) OnRequest(f, path, name, function(asset) cb(1, asset, path, "") end) end
  end
  for _, f in ipairs{"Async_LoadAnyPrefab", "Async_FindTexture"} do
    util[f] = function(path, name, cb) OnRequest(f, path, name, function(asset) cb(asset, path, "") end) end
  end
  function util.Async_LoadUISprite(name, cb)
    OnRequest("Async_LoadUISprite", name, name, function(asset) cb(1, asset, name, "") end)
  end
)";

}  // namespace

ScriptedLoader::ScriptedLoader(const ScratchFolder& scratch) : mScratch(scratch) {
  // There an asset exists when its file does.
  XAppVariant::SetResMode(XResMode::Editor);
  // The main script and its search path must be in place before Start, whose DoInit brings up the
  // Lua host.
  scratch.Write("lua/main.lua", kMainLua);
  mScripts.AddSearchPath(scratch.Path("lua"));
  mScripts.Install();
  SceneObject::New(XAppConst::RootName)->KeepAcrossScenes();
  Start();
}

ScriptedLoader::~ScriptedLoader() { XAppVariant::Reset(); }

void ScriptedLoader::Start() {
  using Answer = decltype(Request::answer);
  XBoot::AddManager<XLuaManager>(XManagerName::Lua);
  XLuaManager::gInstance->DoInit();
  const Callback<void(std::string, std::string, std::string, Answer)> onRequest =
      [this](std::string function, std::string path, std::string name, Answer answer) {
        pending.push_back({function, path, name, answer});
        // The request just pushed is the last one, hence the index.
        if (answersAtOnce) this->Answer(pending.size() - 1);
      };
  XLuaManager::GetLuaState()->Globals().Set("OnRequest", onRequest);
}

void ScriptedLoader::Restart() {
  XBoot::RemoveManager(XManagerName::Lua);
  // Objects already marked for destruction go before the new state opens. `pending` and `assets`
  // carry over.
  FlushDestroyed();
  Start();
}

void ScriptedLoader::Add(const std::string& path, Asset asset) {
  // The empty file just makes the asset exist on disk; its content comes from `assets`.
  mScratch.Write(Concat(XAppConst::LocalAssetResDirPath, path), "");
  assets[path] = std::move(asset);
}

void ScriptedLoader::AddText(const std::string& path, std::string_view text) {
  Add(path, NewAsset<TextAsset>(ToBytes(text)));
}

ScriptedLoader::Asset ScriptedLoader::Find(const Request& request) {
  for (const std::string& key : {request.path, request.name}) {
    if (assets.contains(key)) return assets[key];
  }
  const Asset made = source ? source(request.path) : nullptr;
  return made ? made : BuiltinAssets::Find(request.path, ClassOf<Object>());
}

void ScriptedLoader::Answer(size_t index) {
  // Copied and erased before the call, because the answer may run Lua that requests more and so
  // changes `pending`.
  const Request request = pending.at(index);
  pending.erase(pending.begin() + index);
  request.answer(Find(request));
}

void ScriptedLoader::AnswerMatching(std::string_view text) {
  const auto stays = [&](const Request& request) {
    return (request.path + request.name).find(text) == std::string::npos;
  };
  // Moves the matches to the back with both groups in order: if A and C match in A, B, C, the
  // queue becomes B, A, C, and A and C are then cut off. An empty text matches every request.
  const auto first = std::stable_partition(pending.begin(), pending.end(), stays);
  const std::vector<Request> due(first, pending.end());
  pending.erase(first, pending.end());
  for (const Request& request : due) request.answer(Find(request));
}

}  // namespace Testing
