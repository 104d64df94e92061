/*
 * Keeps spheres and their records in two parallel arrays, fixed ones before staticIndexEnd and
 * moving ones after it, and hands the spheres to the engine's culling group. OnUpdate scans the
 * moving ones in turn for new positions. Visibility changes, from the group or from that scan,
 * meet in OnStateChanged, which queues them by id; StepDelivery then hands them to the owners from
 * FrameLastTiming. Adding and removing shift slots, so outside callers hold ids, and a slot is
 * good only until the next change.
 */
#include "scene/culling/CullingGroupManager.h"

#include <fmt/format.h>

#include "engine/base/Log.h"
#include "engine/script/Class.h"
#include "scene/culling/FrameLastTiming.h"

namespace XFrameWork {

using namespace Engine;

namespace {

Handle<CullingGroupManager> gInstance;
// Kept outside the class, so a manager created anew goes on counting and doesn't hand out an old
// id.
int32_t gUniqueId = 0;

// A sphere with a NaN in it, or turned inside out, would count as seen wherever the camera looks.
BoundingSphere Checked(Vector3 position, float radius) {
  RequireFinite(position, "position");
  // A radius of 0 passes, and -1 throws.
  if (!(RequireFinite(radius, "radius") >= 0))
    throw ArgumentError("radius", "must be 0 or more, got " + FloatText(radius));
  return {position, radius};
}

}  // namespace

Handle<CullingGroupManager> CullingGroupManager::Instance() {
  if (!gInstance) {
    const Handle<SceneObject> object = SceneObject::New("CullingGroupManager");
    object->KeepAcrossScenes();
    gInstance = object->AddComponent<CullingGroupManager>();
  }
  return gInstance;
}

void CullingGroupManager::OnCreate() {
  cullingGroup.targetCamera = Camera::Main();
  if (!cullingGroup.targetCamera)
    Log::Warning(
        "CullingGroupManager found no main camera: every sphere counts as hidden until a camera is "
        "tagged MainCamera, which the next sphere to be added takes");
  cullingGroup.onStateChanged = Bind<&CullingGroupManager::OnStateChanged>(this);
  Resize(0);
}

int32_t CullingGroupManager::AddStatic(Vector3 position, float radius, ICall2 onStateChanged) {
  // Checked before Instance(), so a rejected sphere neither creates the manager nor uses up a slot
  // or an id.
  const BoundingSphere sphere = Checked(position, radius);
  return Instance()->DoAdd(true, sphere, {.onStateChanged = std::move(onStateChanged)});
}

int32_t CullingGroupManager::AddDynamic(Vector3 position, float radius, ICall2 onStateChanged,
                                        IInvoke0 getPosition) {
  const BoundingSphere sphere = Checked(position, radius);
  return Instance()->DoAdd(
      false, sphere, {.onStateChanged = std::move(onStateChanged), .getPosition = std::move(getPosition)});
}

IInvoke0 CullingGroupManager::PositionFromScript(LuaFunction getPosition) {
  return [getPosition] {
    const std::vector<LuaValue> results = getPosition.CallWith({});
    return Vector3(At(results, 0).As<float>(), At(results, 1).As<float>(), At(results, 2).As<float>());
  };
}

void CullingGroupManager::BindTransform(int32_t id, Handle<Transform> transform) {
  CullingGroupManager& self = *Instance();
  // Searches the moving spheres only: the id of a fixed or removed one is passed over without a
  // message.
  if (const auto slot = self.FindSlot(id, self.staticIndexEnd, self.Count()))
    self.cullDatas[*slot].transform = std::move(transform);
}

void CullingGroupManager::Clear() {
  if (gInstance) gInstance->DoClear();
}

void CullingGroupManager::SetActive(bool isActive) {
  if (!gInstance) return;
  gInstance->cullingGroup.enabled = isActive;
  // The scan of moving spheres stops and restarts together with the group.
  gInstance->SwitchRefresh();
}

int32_t CullingGroupManager::DoAdd(bool isStatic, BoundingSphere sphere, CullData data) {
  if (!cullingGroup.targetCamera) cullingGroup.targetCamera = Camera::Main();
  size_t slot = Count();
  Resize(slot + 1);
  if (isStatic) {
    // Frees the slot at the border by sending the first moving sphere to the end. With 3 fixed and
    // 2 moving, slot 3 moves to 5, the new sphere takes 3, and staticIndexEnd becomes 4.
    Move(staticIndexEnd, slot);
    slot = staticIndexEnd++;
  }
  data.id = ++gUniqueId;
  cullSpheres[slot] = sphere;
  cullDatas[slot] = std::move(data);
  // Resize decided this before staticIndexEnd grew, when a new fixed sphere still counted as a
  // moving one.
  SwitchRefresh();
  return gUniqueId;
}

void CullingGroupManager::DoRemoveStatic(int32_t id) {
  // Comes before the search, so a change left in the queue by Clear is dropped even though the id
  // no longer has a slot.
  cullEventQueue.Remove(id);
  const auto slot = FindSlot(id, 0, staticIndexEnd);
  if (!slot) return Log::Error("Remove Static Error");
  // Two moves keep both ranges free of gaps: the last fixed sphere fills the hole, then the last
  // sphere of all fills the place it left. With 4 fixed and 2 moving, removing slot 1 moves 3 to 1
  // and 5 to 3, leaving 3 fixed and 2 moving.
  Move(--staticIndexEnd, *slot);
  Move(Count() - 1, staticIndexEnd);
  Resize(Count() - 1);
}

void CullingGroupManager::DoRemoveDynamic(int32_t id) {
  cullEventQueue.Remove(id);
  const auto slot = FindSlot(id, staticIndexEnd, Count());
  if (!slot) return Log::Error("Remove Dynamic Error");
  Move(Count() - 1, *slot);
  Resize(Count() - 1);
}

void CullingGroupManager::DoClear() {
  staticIndexEnd = 0;
  Resize(0);
}

std::optional<size_t> CullingGroupManager::FindSlot(int32_t id, size_t first, size_t end) const {
  for (size_t slot = first; slot < end; ++slot) {
    if (cullDatas[slot].id == id) return slot;
  }
  return std::nullopt;
}

void CullingGroupManager::Move(size_t from, size_t to) {
  // Moving a record onto itself could empty its callbacks.
  if (from == to) return;
  cullSpheres[to] = cullSpheres[from];
  cullDatas[to] = std::move(cullDatas[from]);
  cullingGroup.MoveSlot(from, to);
}

void CullingGroupManager::Resize(size_t count) {
  // One step is enough because callers grow by a single sphere: the 1001st raises the capacity
  // from 1000 to 1200.
  if (count > MaxCapacity) MaxCapacity += Increase;
  cullSpheres.reserve(MaxCapacity);
  cullDatas.reserve(MaxCapacity);
  cullSpheres.resize(count);
  cullDatas.resize(count);
  cullingGroup.SetSpheres(cullSpheres);
  SwitchRefresh();
}

void CullingGroupManager::OnUpdate() {
  // Up to 25 refreshes an update: 100 moving spheres each get their turn every fourth update,
  // while 5 are refreshed five times in one. The count is read again at each step, since a
  // position source may add or remove spheres.
  for (int step = 0; step < dynamicUpdateBatchCount && Count() > staticIndexEnd; ++step) {
    if (dynamicScanIndex >= Count() || dynamicScanIndex < staticIndexEnd) dynamicScanIndex = staticIndexEnd;
    // The index advances before Refresh runs, so a source that fails is passed over and doesn't
    // hold up the scan.
    Guarded([this] { Refresh(dynamicScanIndex++); });
  }
}

void CullingGroupManager::Refresh(size_t slot) {
  const CullData& data = cullDatas[slot];
  const int32_t id = data.id;
  if (!data.transform && !data.getPosition) return Log::Error(fmt::format("数据丢失：{0}", id));
  const Vector3 position = data.transform ? data.transform->Position() : data.getPosition();
  // The source may have added or removed spheres.
  if (slot >= Count() || cullDatas[slot].id != id) return;
  // Looked up again because `data` may dangle once the source has made the array grow.
  CullData& current = cullDatas[slot];
  if (!IsFinite(position)) {
    // Logs only the first bad position of a run; the next finite one clears the flag.
    if (!std::exchange(current.isAstray, true)) {
      Log::Error(
          fmt::format("moving sphere {0} was given the position {1} by its source, and keeps its last one",
                      id, ToText(position)));
    }
    return;
  }
  current.isAstray = false;
  cullSpheres[slot].center = position;
  if (const bool isVisible = cullingGroup.IsVisible(slot); isVisible != cullDatas[slot].isVisible)
    OnStateChanged(slot, isVisible);
}

void CullingGroupManager::OnStateChanged(size_t slot, bool isVisible) {
  CullData& data = cullDatas[slot];
  data.isVisible = isVisible;
  // The queue holds a copy of the record, so a change can still be delivered after its slot has
  // moved or been cleared.
  cullEventQueue.Enqueue(data.id, data);
  if (mDelivery != Delivery::Idle) return;
  FrameLastTiming::Instance()->AddEndOfFrameDelegate(Bind<&CullingGroupManager::StepDelivery>(this));
  mDelivery = Delivery::Starting;
}

bool CullingGroupManager::StepDelivery() {
  // With two changes queued, the first call delivers nothing, the second delivers one, and the
  // third delivers the other and returns false, which ends the task.
  if (mDelivery == Delivery::Running && !cullEventQueue.IsEmpty()) {
    const CullData change = cullEventQueue.Dequeue();
    // The callback of a Lua state that has closed is passed over in silence.
    if (!change.onStateChanged.GetTarget())
      Log::Error(fmt::format("{0} Set {1} Missing Callback", change.id, ToText(change.isVisible)));
    Guarded([&] { change.onStateChanged(change.id, change.isVisible); });
  }
  // Worked out after the callback, so a change that the callback itself queues keeps this task
  // going. OnStateChanged starts no second task while the state isn't Idle.
  mDelivery = cullEventQueue.IsEmpty() ? Delivery::Idle : Delivery::Running;
  return mDelivery == Delivery::Running;
}

ENGINE_CLASS(CullingGroupManager);

}  // namespace XFrameWork
