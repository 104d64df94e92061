#pragma once

#include "engine/base/Event.h"
#include "engine/scene/AsyncOperation.h"

namespace Engine {

// A single load replaces the open scenes; an additive one joins them.
enum class LoadSceneMode { Single, Additive };

// A scene that is, or was, open.
struct Scene {
  static void Describe(Class<Scene>& c);

  std::string name;
  // What its root objects carry; never reused.
  int number = 0;
  // -1 for a scene from a bundle.
  int buildIndex = -1;
};

// A load or an unload, which does its work at the start of a later frame.
class SceneOperation : public AsyncOperation {
 public:
  // The progress of a load that lacks only its activation.
  static constexpr float kReady = 0.9f;

  bool IsDone() override { return mProgress == 1; }
  float Progress() override { return mProgress; }

  static void Describe(Class<SceneOperation, AsyncOperation>& c);

  // While it is false, a load holds at kReady. An unload pays no heed.
  bool allowSceneActivation = true;

 private:
  friend class Scenes;

  float mProgress = 0;
  bool mIsLoad = false;
  std::function<void()> mWork;
};

// Opens and closes scenes. A name is that of a scene in the build list, or of a ".scene" file in an open
// bundle. Objects that are kept across scenes belong to none.
class Scenes {
 public:
  // The scene that is open at the start. It holds nothing but what the program makes.
  static constexpr const char* kFirstScene = "Boot";

  static inline Event<const Scene&, LoadSceneMode> loaded;
  static inline Event<const Scene&> unloaded;

  // The scenes that need no bundle: the first one, then the ".scene" files that are compiled into the
  // program.
  static std::vector<std::string> BuildList();
  // By the exact name; -1 when it is not there.
  static int BuildIndexOf(std::string_view name);

  // The oldest open scene, which new root objects join.
  static Scene Active();
  static std::vector<Scene> Open();

  // Both refuse an unknown scene with an error line: false, and null.
  static bool Load(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
  static std::shared_ptr<SceneOperation> LoadAsync(const std::string& name,
                                                   LoadSceneMode mode = LoadSceneMode::Single);
  // Null for a scene that is not open, and for the only one that is.
  static std::shared_ptr<SceneOperation> UnloadAsync(const std::string& name);

  // For the frame.
  static void AdvanceOperations();

  static void Describe(Class<Scenes>& c);

 private:
  static std::shared_ptr<SceneOperation> Begin(bool isLoad, std::function<void()> work);
};

}  // namespace Engine
