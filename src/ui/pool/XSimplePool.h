#pragma once

#include "engine/scene/SceneObject.h"

namespace XFrameWork {

// Keeps copies of one template for reuse. The idle ones are inactive children of its object.
class XSimplePool : public Engine::Component {
 public:
  // How many copies a request makes when none is idle. Double makes as many as are out.
  enum class GlowUpMode { Increment, Double, Custom };

  // More copies than this at once, in a pool or in a view, can only be a mistake.
  static constexpr int kMaxCopies = 10000;

  bool IsValid() const { return static_cast<bool>(itemTemplate); }
  void InitPool();
  void GlowUp(int addCount);
  void InsertObjectToPool(Engine::SceneObject& object);
  // Also counts the copies that are out but were left below the pool.
  int GetPoolChildCount() const { return GetTransform()->ChildCount(); }
  // Empty when the pool cannot grow. The copy is still a child of the pool.
  Engine::Handle<Engine::SceneObject> GetObjectFromPool(bool bAutoActive);
  void ReturnObjectToPool(Engine::Transform& transform);
  // Destroys the idle copies at once.
  void ClearPool();

  static void Describe(Engine::Class<XSimplePool, Engine::Component>& c);

  GlowUpMode glowUpMode = GlowUpMode::Increment;
  Engine::Handle<Engine::SceneObject> itemTemplate;
  // It grows only while it has fewer children than this; 0 or less is no cap.
  int poolMaxSize = 0;
  int poolInitSize = 10;
  int glowUpCustom = 5;
  // The last one is handed out first.
  std::vector<Engine::Handle<Engine::SceneObject>> objectStack;
  int objectOutCount = 0;

 private:
  int GrowthCount() const;
  Engine::Handle<Engine::SceneObject> PopIdle();
};

}  // namespace XFrameWork
