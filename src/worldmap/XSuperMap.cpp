/*
 * Runs one map from start to exit. InitMap clears what an earlier round left, adds the modules,
 * hooks up the events and asks for GPU instancing and the summary; LoadGPUInst goes on when both
 * are in, and StartInitMap when the last render group has replied. While the map runs, OnUpdate
 * places the view and steps the modules. Callbacks made by Answer hang on mProgress, which Unint
 * drops, so a late reply cannot touch a map that has ended or begun again.
 */
#include "worldmap/XSuperMap.h"

#include <fmt/format.h>

#include "engine/base/Log.h"
#include "engine/base/ScopeExit.h"
#include "engine/scene/Frame.h"
#include "engine/scene/SceneObject.h"
#include "render/gpuinst/XGPUInstManager.h"
#include "worldmap/XSuperMapHelper.h"
#include "worldmap/border/XSuperMapBorderMgr.h"
#include "worldmap/entities/XSuperMapEntityMgr.h"
#include "worldmap/entities/XSuperMapLodScalerMgr.h"
#include "worldmap/gizmos/XSuperMapGizmosMgr.h"
#include "worldmap/ground/XSuperMapBitmapMgr.h"
#include "worldmap/ground/XSuperMapBlockMgr.h"
#include "worldmap/resources/XSuperMapResMgr.h"
#include "worldmap/resources/XSuperMapResource.h"
#include "worldmap/streaming/XSuperMapClipMgr.h"
#include "worldmap/streaming/XSuperMapModule.h"

namespace XFrameWork::SuperMap {
namespace {

const Engine::FrameHook kExitCurrent(Engine::Phase::Stop, [] {
  if (XSuperMap::Current) XSuperMap::Current->Exit();
});

// Thresholds w, z and y are tested in that order, and a value equal to one stays in the lower
// level. With y, z and w of 10, 20 and 30, an orth of 25 gives Lod2 and 10 gives Lod0.
XSuperMapLodType LodAt(float orth, Vector4 thresholds) {
  using enum XSuperMapLodType;
  return orth > thresholds.w ? Lod3 : orth > thresholds.z ? Lod2 : orth > thresholds.y ? Lod1 : Lod0;
}

}  // namespace

template <auto Method>
auto XSuperMap::Answer() {
  // Both references are weak, so a waiting answer keeps nothing alive. The lock holds the map
  // while the method runs, and the second test rejects answers from before a new InitMap on the
  // same map.
  return [map = weak_from_this(), progress = std::weak_ptr(mProgress)](auto... answer) {
    if (const auto self = map.lock(); self && !progress.expired()) (*self.*Method)(std::move(answer)...);
  };
}

std::shared_ptr<XSuperMap> XSuperMap::CreateMap(const std::string& name, const Handle<Transform>& mapRoot) {
  const auto map = std::make_shared<XSuperMap>();
  map->InitMap(name, mapRoot);
  return map;
}

void XSuperMap::InitMap(const std::string& mapName, const Handle<Transform>& mapRoot) {
  const auto self = shared_from_this();
  ForgetEarlierMap();
  name = mapName;
  if (!mapObject) mapObject = SceneObject::New(name, mapRoot);
  transform = mapObject->GetTransform();
  Current = self;
  IsRunning = false;
  // Must come before the first Answer, in InitEvent: one made while this is null counts as expired
  // and never does anything.
  mProgress = std::make_shared<Progress>();

  InitModule();
  InitEvent();
  // As an answer, because starting GPU instancing reaches the scripts, which may end the map.
  const auto loadMap = Answer<&XSuperMap::LoadMap>();
  XGPUInstManager::Init(Answer<&XSuperMap::OnGPUInstFinish>());
  loadMap();
}

void XSuperMap::ForgetEarlierMap() {
  Unint();
  for (const Handle<SceneObject>& child : std::exchange(mChildren, {})) Engine::Destroy(child);
  StayThemeChunkId = INT32_MIN;
  Lod = XSuperMapLodType::Lod0;
}

void XSuperMap::InitModule() {
  Modules->AddModule<XSuperMapResMgr>();
  Modules->AddModule<XSuperMapBlockMgr>();
  Modules->AddModule<XSuperMapBitmapMgr>();
  Modules->AddModule<XSuperMapEntityMgr>();
  Modules->AddModule<XSuperMapGizmosMgr>();
  Modules->AddModule<XSuperMapBorderMgr>();
  Modules->AddModule<XSuperMapClipMgr>();
  Modules->AddModule<XSuperMapLodScalerMgr>();
}

void XSuperMap::InitEvent() {
  using Type = XSuperMapEventType;
  Listener.Listen(Type::SetAOIDirty, Answer<&XSuperMap::OnSetAOIDirty>());
  Listener.Listen(Type::OnCamOrthChange, Answer<&XSuperMap::OnCamOrthChange>());
  Listener.Listen(Type::OnResPreloadFinish, Answer<&XSuperMap::OnResPreloadFinish>());
  Listener.Listen(Type::OnBitmapDataFinish, Answer<&XSuperMap::OnBitmapPreloadFinish>());
  Listener.Listen(Type::OnThemeEnter, Answer<&XSuperMap::OnThemeEnter>());
  Listener.Listen(Type::OnThemeExit, Answer<&XSuperMap::OnThemeExit>());
  Listener.Listen(Type::OnAOIPaddingChange, Answer<&XSuperMap::OnAOIPaddingChange>());
}

void XSuperMap::LoadMap() {
  XSuperMapResource::Instance().LoadMapSummary(fmt::format(XSuperMapDefine::SUMMARY_PATH, name),
                                               Answer<&XSuperMap::OnMapSummaryLoaded>());
}

void XSuperMap::OnGPUInstFinish() {
  if (!std::exchange(mProgress->gpuInstInitFinish, true)) LoadGPUInst();
}

void XSuperMap::OnMapSummaryLoaded(std::shared_ptr<const XSuperMapSummary> summary) {
  Summary = std::move(summary);
  Orth = Summary->DesignOrth;
  updateWidth = Summary->UpdateDistance;
  PlaceView({InitPos.x, InitPos.z}, Summary->AOIPadding);
  LoadGPUInst();
}

void XSuperMap::LoadGPUInst() {
  // Both OnGPUInstFinish and OnMapSummaryLoaded lead here, and whichever comes second gets past
  // this test.
  if (!Summary || !mProgress->gpuInstInitFinish) return;
  std::vector<uint32_t> renderIds = Summary->GPUInstRender;
  std::erase(renderIds, 0);
  // Counted before the first request, since a group that is already built replies inside it.
  mProgress->waitGPUInstNums = static_cast<int32_t>(renderIds.size());
  if (renderIds.empty()) return StartInitMap();

  const auto reply = Answer<&XSuperMap::OnRenderGroupReply>();
  for (uint32_t renderId : renderIds) {
    // Each id must bring one reply, or the count never reaches zero and the map does not start. So
    // a missing manager or a failed request is answered here as a failure.
    const auto manager = XGPUInstManager::Instance();
    if (!manager || !Engine::Guarded([&] { manager->InitGPUInst(renderId, reply); })) reply(false, renderId);
  }
}

// The map starts without the groups that failed.
void XSuperMap::OnRenderGroupReply(bool, uint32_t) {
  if (--mProgress->waitGPUInstNums == 0) StartInitMap();
}

void XSuperMap::StartInitMap() {
  // Copies, because a callback inside the loop or Init may end the map, which replaces Modules and
  // clears Summary.
  const auto summary = Summary;
  const auto modules = Modules;
  for (const XSuperMapData& layer : summary->MapBrief) {
    const Handle<Transform> root = Adopt(SceneObject::New(Engine::ToText(layer.Type)))->GetTransform();
    // The pointer to the layer shares ownership of the whole summary. The right side is evaluated
    // before the count is read, so an OnLoadFinish from inside AddModule is not lost.
    mProgress->waitLoadNums += modules->AddModule(std::make_shared<XSuperMapModule>(
        std::shared_ptr<const XSuperMapData>(summary, &layer), root, Answer<&XSuperMap::OnLoadFinish>()));
  }
  // The groups may be those that an earlier map paused when it left.
  if (IsRunning) SetGPUInstRun(true);
  modules->Init();
  // Another manager here means that the map was ended or begun again during Init, and the event
  // would then reach the wrong round.
  if (modules == Modules) Listener.Send(XSuperMapEventType::OnMapSummaryLoadFinish, summary);
}

Handle<SceneObject> XSuperMap::Adopt(const Handle<SceneObject>& child) {
  child->GetTransform()->SetParent(transform);
  mChildren.push_back(child);
  return child;
}

void XSuperMap::OnLoadFinish() {
  Progress& progress = *mProgress;
  const bool isLoaded = --progress.waitLoadNums <= 0 && progress.waitGPUInstNums <= 0 &&
                        progress.preloadResFinish && progress.preloadDataFinish;
  if (!isLoaded || !mLoadCallback) return;
  mIsAOIDirty = true;
  // A script error must not keep the preload event from the layers, which hear it after the map.
  Engine::Guarded(std::exchange(mLoadCallback, {}));
}

void XSuperMap::OnResPreloadFinish(const XSuperMapEventData*) {
  mProgress->preloadResFinish = true;
  OnLoadFinish();
}

void XSuperMap::OnBitmapPreloadFinish(const XSuperMapEventData*) {
  mProgress->preloadDataFinish = true;
  OnLoadFinish();
}

void XSuperMap::OnSetAOIDirty(const XSuperMapEventData*) { mIsAOIDirty = true; }

void XSuperMap::OnCamOrthChange(const XSuperMapEventData* e) {
  if (!e || e->V_Float() == Orth) return;
  mIsAOIDirty = true;
  Orth = e->V_Float();
  if (Summary) Lod = LodAt(Orth, Summary->LODDistance);
}

void XSuperMap::OnAOIPaddingChange(const XSuperMapEventData* e) {
  if (!e) return;
  mIsAOIDirty = true;
  AOIPadding = e->V_Vector2();
}

void XSuperMap::ReportTheme(int32_t isEnter, const XSuperMapEventData* e) {
  if (const auto chunk = e ? e->Value<const XSuperMapThemeChunkData>() : nullptr)
    Engine::Guarded([&] { mThemeCallback(isEnter, chunk->ThemeId, chunk->ChunkId); });
}

// InitPos is in edit coordinates and mViewPosition in scene ones: a z of 100 is kept as 70.71 in
// the first and as 100 in the second.
void XSuperMap::SetInitPos(Vector3 pos) {
  InitPos = {pos.x, pos.y, pos.z * XSuperMapHelper::SIN45V};
  mViewPosition = pos;
}

void XSuperMap::SetFollowTransform(const Handle<Transform>& trans, Vector3 offset) {
  followTransform = trans;
  mFollowOffset = offset;
  if (trans) SetInitPos(trans->Position() + offset);
}

void XSuperMap::RefreshAOIByPos(Vector3 pos) {
  mViewPosition = pos;
  mIsAOIDirty = true;
}

void XSuperMap::ShowViewAtPos(Vector3 pos) {
  // Leaves the dirty mark set, so OnUpdate tries again at each step until the summary is in.
  if (!Summary) return;
  mViewPosition = pos;
  // Cleared before OnAOI, so that a mark set by a module during it lasts until the next step.
  mIsAOIDirty = false;
  ViewEditPos = {pos.x, 0, pos.z * XSuperMapHelper::SIN45V};
  PlaceView({ViewEditPos.x, ViewEditPos.z}, Summary->AOIPadding + AOIPadding);
  std::shared_ptr(Modules)->OnAOI(ViewEditPos);
}

void XSuperMap::ShowViewAtFollow() {
  if (!followTransform) return;
  mFollowPosition = followTransform->Position();
  ShowViewAtPos(mFollowPosition + mFollowOffset);
}

// Orth is half the height, so Orth 9 and Aspect 2 give a view of 36 by 18. Padding is a total for
// both sides: (4, 2) makes CommonAOI 40 by 20, which is 2 more at the left and right and 1 more
// above and below.
void XSuperMap::PlaceView(Vector2 center, Vector2 padding) {
  const Vector2 size(2 * Orth * Summary->Aspect, 2 * Orth);
  ViewRect = XSuperMapHelper::RectAround(center, size);
  CommonAOI = XSuperMapHelper::RectAround(center, size + padding);
}

// Measured from the last follow refresh and not the last step, so slow movement adds up. With
// updateWidth 2 and 0.5 a step in one direction, the fifth step refreshes.
bool XSuperMap::HasFollowedMoved() const {
  return followTransform && glm::distance(followTransform->Position(), mFollowPosition) > updateWidth;
}

void XSuperMap::OnUpdate() {
  // A super scene lets scripts step the map, also from a callback of the step that is under way.
  if (!IsRunning || mIsStepping) return;
  const auto self = shared_from_this();
  // Declared after self, so the flag is put back before the map can be destroyed.
  const Engine::ScopedValue stepping(mIsStepping, true);
  if (mIsAOIDirty) {
    RefreshAOIByLastView();
  } else if (HasFollowedMoved()) {
    ShowViewAtFollow();
  }
  if (IsRunning) std::shared_ptr(Modules)->OnUpdate();
}

void XSuperMap::SetRun(bool bRun) {
  const auto self = shared_from_this();
  IsRunning = bRun;
  // First, because resuming finishes parked loads, whose entities and events go through the current map.
  if (bRun) Current = self;
  SetGPUInstRun(bRun);
  std::shared_ptr(Modules)->OnRun(bRun);
}

// Without the summary there are no ids to pause, so SetRun has no effect here until StartInitMap
// repeats the call.
void XSuperMap::SetGPUInstRun(bool bRun) const {
  const auto manager = XGPUInstManager::Instance();
  if (!Summary || !manager) return;
  for (uint32_t renderId : Summary->GPUInstRender) manager->PauseRender(renderId, !bRun);
}

// Also runs from the destructor, where shared_from_this would throw, so it must not be used here.
// Dropping mProgress first silences the waiting answers and makes a second call do nothing.
void XSuperMap::Unint() {
  if (!std::exchange(mProgress, nullptr)) return;
  std::exchange(Modules, std::make_shared<XSuperMapModuleMgr>())->Unint();
  Listener.Clear();
  Summary = nullptr;
  XGPUInstManager::UnInit();
}

void XSuperMap::Exit() {
  const auto self = shared_from_this();
  Unint();
  // Another map may have become current since, and must stay so. The copy in self keeps this one
  // alive past the release.
  if (Current == self) Current = nullptr;
}

}  // namespace XFrameWork::SuperMap
