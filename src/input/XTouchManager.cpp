/*
 * Answers what lies under a screen point, by three routes: the event system for UI, physics rays
 * from the main camera for the scene, and LogicBoundsRaycaster for touch boxes. It also creates
 * and owns the object that carries the gesture recogniser. OnCreate must run before the static
 * calls that go through gInstance, and DoInit before there is a recogniser to enable or return.
 * The UI and physics queries keep no state, but TouchHitObjects works in buffers of the current
 * manager.
 */
#include "input/XTouchManager.h"

#include "engine/events/EventSystem.h"
#include "engine/gfx/Camera.h"
#include "engine/host/SoftKeyboard.h"
#include "engine/physics/Physics.h"
#include "engine/script/Class.h"

namespace XFrameWork {

using namespace Engine;

namespace {

constexpr const char* kTouchObjectName = "[SimpleTouch]";

EventSystem& Events() { return Require(EventSystem::Current(), "the event system"); }
// The main camera is looked up for each ray, so a change of camera takes effect with the next
// query.
Ray RayAt(Vector2 screenPos) {
  return Require(Camera::Main(), "the main camera").ScreenPointToRay(screenPos);
}

}  // namespace

void XTouchManager::OnCreate() {
  // The raycaster is looked up just here. If the event system doesn't exist yet, mRaycaster stays
  // null and TouchHitObjects fails its Require.
  if (const Handle<EventSystem> events = EventSystem::Current())
    mRaycaster = events->GetComponent<LogicBoundsRaycaster>();
  mManagerName = XManagerName::Touch;
  gInstance = this;
}

bool XTouchManager::DoInit() {
  // An object of that name left from earlier is reused, so calling this again doesn't add a second
  // recogniser.
  mTouchGo = SceneObject::Find(kTouchObjectName);
  if (!mTouchGo) mTouchGo = SceneObject::New(kTouchObjectName);
  mTouchGo->KeepAcrossScenes();
  if (!mSimpleTouch) mSimpleTouch = mTouchGo->GetOrAddComponent<XSimpleTouch>();
  return true;
}

void XTouchManager::OnDestroy() {
  OnDestroyBefore();
  mSimpleTouch = nullptr;
  // The member is emptied before the object is destroyed, so code that runs during the destruction
  // no longer finds it here.
  DestroyNow(std::exchange(mTouchGo, nullptr));
  // A newer manager may have taken over gInstance already; it must keep it.
  if (gInstance == this) gInstance = nullptr;
  XUManager::OnDestroy();
}

void XTouchManager::EnableSimpleTouch(bool bEnable) {
  if (gInstance) gInstance->OnEnableSimpleTouch(bEnable);
}

void XTouchManager::OnEnableSimpleTouch(bool bEnable) {
  if (mSimpleTouch) mSimpleTouch->SetEnabled(bEnable);
}

Handle<XSimpleTouch> XTouchManager::GetSimpleTouch() { return gInstance ? gInstance->mSimpleTouch : nullptr; }

std::vector<RaycastResult> XTouchManager::EventSystemRaycastAll(Vector2 pos) {
  return Events().RaycastAll(PointerEvent(pos));
}

Handle<SceneObject> XTouchManager::EventSystemRaycastGameObject(Vector2 pos) {
  const std::vector<RaycastResult> results = EventSystemRaycastAll(pos);
  return results.empty() ? nullptr : results.front().object;
}

bool XTouchManager::IsPointerOverGameObject(bool bCheckFinger, int fingerId) {
  // Without bCheckFinger the passed id is overwritten. With touches 3 and 5 down, in that order,
  // it asks about 3; with none, about the mouse.
  if (!bCheckFinger) fingerId = Input::TouchCount() > 0 ? Input::GetTouch(0).fingerId : PointerEvent::kMouse;
  return Events().IsPointerOverObject(fingerId);
}

Handle<SceneObject> XTouchManager::GetCurrentSelectedGameObject() { return Events().Selected(); }

std::optional<std::string> XTouchManager::GetCurrentSelectedGameObjectTag() {
  const ObjectHandle selected = GetCurrentSelectedGameObject();
  // An empty result means nothing is selected, which differs from a selected object whose tag is
  // an empty string.
  return selected ? std::optional(selected->Tag()) : std::nullopt;
}

// The finger id has no effect here; the parameter matches the queries that do test the UI.
RaycastHit XTouchManager::TouchHitIgnoreUI(Vector2 screenPos, int) {
  return Physics::Raycast(RayAt(screenPos)).value_or(RaycastHit());
}

XTouchManager::Hits XTouchManager::TouchAllHitIgnoreUI(Vector2 screenPos, int) {
  return Physics::RaycastAll(RayAt(screenPos));
}

RaycastHit XTouchManager::TouchRaycastHit(Vector2 screenPos, int fingerId) {
  return IsPointerOverGameObject(true, fingerId) ? RaycastHit() : TouchHitIgnoreUI(screenPos, fingerId);
}

std::optional<XTouchManager::Hits> XTouchManager::TouchRaycastHits(Vector2 screenPos, int fingerId) {
  return TouchHitRays(screenPos, fingerId, false);
}

Handle<SceneObject> XTouchManager::TouchHitObject(Vector2 screenPos, int fingerId) {
  return TouchRaycastHit(screenPos, fingerId).GetSceneObject();
}

// Without a value the UI blocked the query; an empty list means the ray ran and hit nothing.
// hitAll merely skips the UI test, as either way every hit along the ray is returned.
std::optional<XTouchManager::Hits> XTouchManager::TouchHitRays(Vector2 screenPos, int fingerId, bool hitAll) {
  if (!hitAll && IsPointerOverGameObject(true, fingerId)) return std::nullopt;
  return TouchAllHitIgnoreUI(screenPos, fingerId);
}

std::vector<Handle<SceneObject>> XTouchManager::TouchHitObjects(Vector2 screenPos, bool, int) {
  XTouchManager& self = Require(gInstance, "the touch manager");
  self.mDummyEvent.position = screenPos;
  // The buffer still holds the previous query's results. It belongs to the manager, so the objects
  // are copied into a fresh vector for the caller.
  self.mResults.clear();
  Require(self.mRaycaster, "the event system's LogicBoundsRaycaster")
      .Raycast(self.mDummyEvent, self.mResults);
  Raycaster::Sort(self.mResults);
  std::vector<ObjectHandle> objects;
  for (const RaycastResult& result : self.mResults) objects.push_back(result.object);
  return objects;
}

Rect XTouchManager::GetTouchScreenKeyboradArea() { return SoftKeyboard::Area(); }

void XTouchManager::Describe(Class<XTouchManager, XUManager>& c) {
  c.Publish("XFrameWork.XTouchManager");
  c.Property<&Instance>("Instance");
  c.Field<&XTouchManager::mSimpleTouch>("mSimpleTouch", Scripted);
  c.Method<&XTouchManager::DoInit>("DoInit");
  c.Method<&XTouchManager::OnEnableSimpleTouch>("OnEnableSimpleTouch");
  c.Method<&EnableSimpleTouch>("EnableSimpleTouch");
  c.Method<&GetSimpleTouch>("GetSimpleTouch");
  c.Method<&EventSystemRaycastAll>("EventSystemRaycastAll");
  // A second script name for the same function as the line above.
  c.Method<&EventSystemRaycastAll>("TouchAllHitUI");
  c.Method<&EventSystemRaycastGameObject>("EventSystemRaycastGameObject");
  // Defaults(0) goes to methods that end in a finger id. TouchRaycastHit and its relatives have
  // none, so their callers state the finger.
  c.Method<&IsPointerOverGameObject>("IsPointerOverGameObject", Defaults(0));
  c.Method<&GetCurrentSelectedGameObject>("GetCurrentSelectedGameObject");
  c.Method<&GetCurrentSelectedGameObjectTag>("GetCurrentSelectedGameObjectTag");
  c.Method<&TouchHitIgnoreUI>("TouchHitIgnoreUI", Defaults(0));
  c.Method<&TouchAllHitIgnoreUI>("TouchAllHitIgnoreUI", Defaults(0));
  c.Method<&TouchRaycastHit>("TouchRaycastHit");
  c.Method<&TouchRaycastHits>("TouchRaycastHits");
  c.Method<&TouchHitObject>("TouchHitObject");
  c.Method<&TouchHitObjects>("TouchHitObjects", Defaults(0));
  c.Method<&TouchHitRays>("TouchHitRays");
  c.Method<&GetTouchScreenKeyboradArea>("GetTouchScreenKeyboradArea");
}
ENGINE_CLASS(XTouchManager);

}  // namespace XFrameWork
