#pragma once

#include "engine/scene/SceneObject.h"

namespace XFrameWork {

// The base of a component that exists once, and is found or made on first use. Main thread only.
template <class T>
class MonoSingleton : public Engine::Component {
 public:
  // One that has to be made gets an object of its own, which survives scene loads.
  static Engine::Handle<T> Instance() {
    if (!sInstance) sInstance = FindInScene();
    if (!sInstance) {
      const auto object = Engine::SceneObject::New(Engine::ClassOf<T>().qualifiedName);
      object->KeepAcrossScenes();
      object->template AddComponent<T>();
    }
    return sInstance;
  }

  // Has no caller here: subclasses and their users give it a meaning.
  virtual void DoClean() {}

  // A second component is initialised too, but not recorded.
  void OnCreate() final {
    if (!sInstance) sInstance = static_cast<T*>(this);
    Init();
  }
  void OnUpdate() final { Loop(); }
  // The end of any one of them, recorded or not, takes its object along and clears the record.
  void OnDestroy() final {
    if (!sInstance) return;
    Uninit();
    Engine::Destroy(GetSceneObject());
    sInstance = nullptr;
  }

 protected:
  MonoSingleton() = default;

  virtual void Init() {}
  virtual void Loop() {}
  virtual void Uninit() {}

 private:
  static Engine::Handle<T> FindInScene() {
    for (const auto& root : Engine::SceneObject::Roots()) {
      if (!root->IsActiveSelf()) continue;
      if (const auto found = root->template GetComponentInChildren<T>()) return found;
    }
    return nullptr;
  }

  static inline Engine::Handle<T> sInstance;
};

}  // namespace XFrameWork
