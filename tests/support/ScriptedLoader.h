#pragma once

#include <map>

#include "engine/base/Callback.h"
#include "engine/reflect/Object.h"
#include "engine/script/ScriptSource.h"
#include "support/Paths.h"

namespace Testing {

// A Lua host whose App.ResUtil hands each request to the test, which decides when it is answered.
class ScriptedLoader {
 public:
  using Asset = Engine::Handle<Engine::Object>;

  struct Request {
    // Such as "Async_LoadTextAsset".
    std::string function;
    // A sprite's request has only its name, which stands in both.
    std::string path;
    std::string name;
    Engine::Callback<void(const Asset&)> answer;
  };

  // The scratch folder must be the platform's root.
  explicit ScriptedLoader(const ScratchFolder& scratch);
  ~ScriptedLoader();

  // After this the resource manager also finds that the asset exists.
  void Add(const std::string& path, Asset asset);
  void AddText(const std::string& path, std::string_view text);
  // By the request's path or name in `assets`, then from `source`, then among the framework's own.
  Asset Find(const Request& request);

  void Answer(size_t index);
  // Those whose path or name contains the text, oldest first; not those that the answers lead to.
  void AnswerMatching(std::string_view text = "");
  // Closes the Lua state, as a reboot does, and opens another.
  void Restart();

  std::map<std::string, Asset> assets;
  std::function<Asset(const std::string& path)> source;
  bool answersAtOnce = false;
  std::vector<Request> pending;

 private:
  void Start();

  const ScratchFolder& mScratch;
  Engine::ScriptSource mScripts;
};

}  // namespace Testing
