/*
 * Stamps the start of each update, from which FrameLastTiming measures its budget, and reports
 * scripted jumps of one watched transform. The two jobs share only the component: the watch works
 * through gWatchedId, which Set fills and the replaced `position` setter compares on each scripted
 * write.
 */
#include "scene/culling/FrameFirstTiming.h"

#include "core/util/XUtility.h"
#include "engine/scene/Time.h"
#include "engine/script/Class.h"
#include "shell/HostStack.h"
#include "shell/XMain.h"
#include "shell/lua/XLuaManager.h"

namespace XFrameWork {

using namespace Engine;

namespace {

constexpr float kLongestQuietMove = 0.2f;

Handle<FrameFirstTiming> gInstance;
std::optional<int32_t> gWatchedId;

[[gnu::cold]] void ReportJump(Vector3 to, Vector3 from) {
  const float distance = glm::distance(to, from);
  // A move of exactly 0.2 stays quiet, as does a distance that is NaN; from the origin to x = 0.3
  // is reported.
  if (!(distance > kLongestQuietMove)) return;
  XLuaManager::PrintLuaStackError(Concat("PosError: ", to.x, ", ", to.y, ", ", to.z, ", CurPos: ", from.x,
                                         ',', from.y, ',', from.z, ", magnitude, ", distance, ",\n",
                                         HostStackText()));
}

void SetPositionFromScript(Transform& transform, Vector3 position) {
  // Must come before SetPosition, while the transform still has its old position. An empty
  // gWatchedId equals no id, so nothing is reported until Set has run.
  if (transform.GetInstanceID() == gWatchedId) ReportJump(position, transform.Position());
  transform.SetPosition(position);
}

void WatchScriptedMoves(Members<Transform>& c) {
  c.Property<&Transform::Position, &SetPositionFromScript>("position");
}
ENGINE_EXTEND(Transform, WatchScriptedMoves);

void SetTestTransform(Transform& trans) {
  trans.GetSceneObject()->AddComponent<FrameFirstTiming>();
  trans.GetComponent<FrameFirstTiming>()->testObj = &trans;
}

void OfferWatch(Members<XUtility>& c) { c.Method<&SetTestTransform>("SetTestTransform"); }
ENGINE_EXTEND(XUtility, OfferWatch);

}  // namespace

Handle<FrameFirstTiming> FrameFirstTiming::Instance() {
  // While there is no boot object the handle stays null, and a later call tries again.
  if (!gInstance && XMain::gInstance)
    gInstance = XMain::gInstance->GetSceneObject()->AddComponent<FrameFirstTiming>();
  return gInstance;
}

float FrameFirstTiming::DetalMillsecond() const {
  return static_cast<float>((Time::Realtime() - _UpdateBeginTick) * 1000);
}

// Needs a testObj, which OnUpdate makes sure of. There is one id for all components, so the latest
// call replaces the earlier watch.
void FrameFirstTiming::Set() const { gWatchedId = testObj->GetInstanceID(); }

void FrameFirstTiming::OnUpdate() {
  _UpdateBeginTick = Time::Realtime();
  // The exchange runs only once testObj is there, so isSet stays false while waiting for it.
  if (testObj && !std::exchange(isSet, true)) Set();
}

void FrameFirstTiming::Describe(Class<FrameFirstTiming, Component>& c) {
  c.Field<&FrameFirstTiming::testObj>("testObj", Stored);
}
ENGINE_CLASS(FrameFirstTiming);

}  // namespace XFrameWork
