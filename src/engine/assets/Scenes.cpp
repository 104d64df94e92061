/*
 * Keeps the list of open scenes, and changes it at once or in a later frame. A load first finds
 * its Source in the build list or an open bundle; Activate then numbers the scene, lists it, tears
 * down those it replaces and copies in the content. The async calls queue such work as a
 * SceneOperation, which AdvanceOperations runs in the Deliveries phase. Root objects belong to a
 * scene by its number, so two open scenes of one name stay apart.
 */
#include "engine/assets/Scenes.h"

#include <filesystem>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetSources.h"
#include "engine/assets/BuiltinAssets.h"
#include "engine/assets/SceneAsset.h"
#include "engine/base/Log.h"
#include "engine/scene/Frame.h"
#include "engine/script/Class.h"

namespace Engine {
namespace {

struct State {
  // Oldest first, and never empty.
  std::vector<Scene> open{{Scenes::kFirstScene, 0, 0}};
  // The number given last. The first scene has 0, so the first load gets 1.
  int lastNumber = 0;
  std::vector<std::shared_ptr<SceneOperation>> operations;
};

State gState;

const FrameHook kAdvance(Phase::Deliveries, Scenes::AdvanceOperations);
const FrameHook kReset(Phase::Release, [] { gState = {}; });

// In the order of the build list, where they follow the first scene.
const std::vector<std::string>& BuiltinPaths() {
  // Gathered once, since compiled-in files do not change during a run.
  static const std::vector<std::string> paths = [] {
    std::vector<std::string> all = AssetSources().Paths();
    std::erase_if(all, [](const std::string& path) { return !path.ends_with(".scene"); });
    return all;
  }();
  return paths;
}

// What it takes to open a scene. The first one has no content.
struct Source {
  Scene scene;
  Handle<SceneAsset> content;
};

// The build list goes before the bundles, so a bundle's scene of the same name is not reached. The
// number stays 0 here, until Activate gives one.
std::optional<Source> Find(const std::string& name) {
  const int index = Scenes::BuildIndexOf(name);
  if (index == 0) return Source{{name, 0, index}};
  // Index 0 is the first scene, which has no file, so index 1 is path 0. An index of -1 leads to
  // the open bundles.
  const Handle<SceneAsset> content =
      index > 0 ? BuiltinAssets::Find<SceneAsset>(BuiltinPaths()[index - 1])
                : AssetBundle::LoadFromAny(name, ClassOf<SceneAsset>()).As<SceneAsset>();
  if (content) return Source{{content->Name(), 0, index}, content};
  Log::Error(Concat("scene '", name, "' is neither in the build list nor in an open bundle"));
  return std::nullopt;
}

// The roots go before the event, so its listeners hear of a scene that is already torn down.
void TearDown(const Scene& scene) {
  for (const Handle<SceneObject>& root : SceneObject::Roots()) {
    if (root && root->Scene() == scene.number) DestroyNow(root);
  }
  RaiseGuarded(Scenes::unloaded, scene);
}

void ActivateOldest() { SceneObject::SetActiveScene(gState.open.front().number); }

void Activate(Source source, LoadSceneMode mode) {
  Scene& scene = source.scene;
  scene.number = ++gState.lastNumber;
  std::vector<Scene> replaced;
  // The old scenes leave the list and the new one enters it before any teardown, so code that runs
  // during one finds the list filled.
  if (mode != LoadSceneMode::Additive) replaced.swap(gState.open);
  gState.open.push_back(scene);
  // New roots join the active scene, so the new one must be active while its content is copied.
  // After an additive load beside scene 0, scene 1 is active up to ActivateOldest, and then 0 is
  // again.
  SceneObject::SetActiveScene(scene.number);
  for (const Scene& old : replaced) TearDown(old);
  if (source.content) Guarded([&] { source.content->Instantiate(); });
  ActivateOldest();
  RaiseGuarded(Scenes::loaded, scene, mode);
}

void Close(const Scene& scene) {
  // Looked up again by number, because the scene may have closed, or become the only one, since
  // UnloadAsync queued this. `scene` is the operation's own copy, so it outlives the erase.
  const auto found = std::ranges::find(gState.open, scene.number, &Scene::number);
  if (found == gState.open.end() || gState.open.size() == 1) return;
  gState.open.erase(found);
  ActivateOldest();
  TearDown(scene);
}

}  // namespace

std::vector<std::string> Scenes::BuildList() {
  std::vector<std::string> names{kFirstScene};
  // The name is the file's without folder and extension: "Levels/Cave.scene" gives "Cave". Of two
  // files with the same name, BuildIndexOf finds the first.
  for (const std::string& path : BuiltinPaths()) names.push_back(std::filesystem::path(path).stem());
  return names;
}

int Scenes::BuildIndexOf(std::string_view name) {
  const std::vector<std::string> names = BuildList();
  const auto found = std::ranges::find(names, name);
  return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

Scene Scenes::Active() { return gState.open.front(); }
std::vector<Scene> Scenes::Open() { return gState.open; }

bool Scenes::Load(const std::string& name, LoadSceneMode mode) {
  const std::optional<Source> source = Find(name);
  if (source) Activate(*source, mode);
  return source.has_value();
}

// The scene is looked up now, so an unknown name gives null at once; only the activation waits.
// The captured source holds on to the content until then.
std::shared_ptr<SceneOperation> Scenes::LoadAsync(const std::string& name, LoadSceneMode mode) {
  const std::optional<Source> source = Find(name);
  return source ? Begin(true, [source, mode] { Activate(*source, mode); }) : nullptr;
}

std::shared_ptr<SceneOperation> Scenes::UnloadAsync(const std::string& name) {
  // With several open scenes of this name, the oldest is taken.
  const auto found = std::ranges::find(gState.open, name, &Scene::name);
  if (found == gState.open.end() || gState.open.size() == 1) return nullptr;
  return Begin(false, [scene = *found] { Close(scene); });
}

std::shared_ptr<SceneOperation> Scenes::Begin(bool isLoad, std::function<void()> work) {
  const auto operation = std::make_shared<SceneOperation>();
  operation->mIsLoad = isLoad;
  operation->mWork = std::move(work);
  return gState.operations.emplace_back(operation);
}

void Scenes::AdvanceOperations() {
  // The queue is taken out first, so an operation that this work begins, or a load that is put
  // back, waits for the next call and does not disturb the loop.
  for (const auto& operation : std::exchange(gState.operations, {})) {
    if (operation->mIsLoad && !operation->allowSceneActivation) {
      // The list that was taken out is itself one owner, so a count above 1 means that someone
      // else can still set allowSceneActivation. Otherwise the load is dropped.
      operation->mProgress = SceneOperation::kReady;
      // One that nobody else holds can never be allowed.
      if (operation.use_count() > 1) gState.operations.push_back(operation);
    } else {
      // Done first, so that whoever hears of the scene finds no load in flight.
      operation->mProgress = 1;
      // The work is moved out, so what it captured, such as the content, is let go after the run
      // even if a caller keeps the operation.
      Guarded(std::exchange(operation->mWork, {}));
    }
  }
}

ENGINE_ENUM(LoadSceneMode, "Engine.LoadSceneMode", Single, Additive);

void Scene::Describe(Class<Scene>& c) {
  c.Publish("Engine.Scene");
  c.Field<&Scene::name>("name", ReadOnly);
  c.Field<&Scene::buildIndex>("buildIndex", ReadOnly);
  // Scripts compare scenes by number, so two loads of the same file are not equal, while two
  // copies of one open scene are.
  c.Method<[](const Scene& a, const Scene& b) { return a.number == b.number; }>("__eq");
}
ENGINE_CLASS(Scene);

void SceneOperation::Describe(Class<SceneOperation, AsyncOperation>& c) {
  c.Publish("Engine.SceneOperation");
  c.Field<&SceneOperation::allowSceneActivation>("allowSceneActivation", Scripted);
}
ENGINE_CLASS(SceneOperation);

void Scenes::Describe(Class<Scenes>& c) {
  c.Publish("Engine.Scenes");
  c.Property<&Scenes::Active>("active");
  c.Property<&Scenes::Open>("open");
  c.Method<&Scenes::Load>("Load", Defaults(LoadSceneMode::Single));
  c.Method<&Scenes::LoadAsync>("LoadAsync", Defaults(LoadSceneMode::Single));
  c.Method<&Scenes::UnloadAsync>("UnloadAsync");
}
ENGINE_CLASS(Scenes);

}  // namespace Engine
