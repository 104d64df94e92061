#pragma once

#include "core/containers/FastAccessQueue.h"
#include "engine/gfx/CullingGroup.h"
#include "engine/script/LuaValue.h"

namespace XFrameWork {

// Told (id, visible).
using ICall2 = Engine::Callback<void(int32_t, bool)>;
// Asked for a position.
using IInvoke0 = Engine::Callback<Engine::Vector3()>;

// Tells the owners of spheres when those come into the view of the main camera, or leave it. The changes are
// delivered one to a frame, after drawing; a sphere that changes again before its turn is delivered once.
// The camera is the main one of the moment when the manager is created, and both outlive a reboot.
class CullingGroupManager : public Engine::Component {
 public:
  static Engine::Handle<CullingGroupManager> Instance();

  // Ids start at 1, and are never reused.
  static int32_t AddStatic(Engine::Vector3 position, float radius, ICall2 onStateChanged);
  static int32_t AddDynamic(Engine::Vector3 position, float radius, ICall2 onStateChanged,
                            IInvoke0 getPosition);
  // The function returns x, y and z.
  static IInvoke0 PositionFromScript(Engine::LuaFunction getPosition);
  // Both also drop the sphere's undelivered change.
  static void RemoveStatic(int32_t id) { Instance()->DoRemoveStatic(id); }
  static void RemoveDynamic(int32_t id) { Instance()->DoRemoveDynamic(id); }
  // For as long as the transform lives, a moving sphere takes its position.
  static void BindTransform(int32_t id, Engine::Handle<Engine::Transform> transform);

  // Neither creates the manager, and changes that are queued are still delivered.
  static void Clear();
  static void SetActive(bool isActive);

  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroy() override { cullingGroup.enabled = false; }

 private:
  struct CullData {
    int32_t id = 0;
    ICall2 onStateChanged;
    IInvoke0 getPosition;
    Engine::Handle<Engine::Transform> transform;
    bool isVisible = false;
    // Its source last gave a position with a NaN or an infinity in it, which has been reported.
    bool isAstray = false;
  };

  static constexpr size_t Increase = 200;
  static constexpr int dynamicUpdateBatchCount = 25;

  int32_t DoAdd(bool isStatic, Engine::BoundingSphere sphere, CullData data);
  void DoRemoveStatic(int32_t id);
  void DoRemoveDynamic(int32_t id);
  void DoClear();

  size_t Count() const { return cullDatas.size(); }
  std::optional<size_t> FindSlot(int32_t id, size_t first, size_t end) const;
  void Move(size_t from, size_t to);
  void Resize(size_t count);
  void SwitchRefresh() { SetEnabled(cullingGroup.enabled && Count() > staticIndexEnd); }

  void Refresh(size_t slot);
  void OnStateChanged(size_t slot, bool isVisible);
  bool StepDelivery();

  Engine::CullingGroup cullingGroup;
  size_t MaxCapacity = 1000;
  // The two run parallel: the fixed spheres, then the moving ones.
  std::vector<Engine::BoundingSphere> cullSpheres;
  std::vector<CullData> cullDatas;
  size_t staticIndexEnd = 0;
  size_t dynamicScanIndex = 0;

  FastAccessQueue<int32_t, CullData> cullEventQueue;
  // A delivery task lets its first step pass.
  enum class Delivery { Idle, Starting, Running } mDelivery = Delivery::Idle;
};

}  // namespace XFrameWork
