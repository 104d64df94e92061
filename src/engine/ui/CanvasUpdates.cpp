/*
 * Queues requests for layout and graphic rebuilds and works them off once a frame, or whenever
 * Force is called. A flag on the component or rectangle keeps it from being queued twice while it
 * waits. Force fits the root canvases, then repeats rounds of layout until nothing is queued, and
 * only then lets the graphics rebuild. Requests made during a rebuild land in the emptied queues
 * for a later round.
 */
#include "engine/ui/CanvasUpdates.h"

#include "engine/base/Log.h"
#include "engine/base/ScopeExit.h"
#include "engine/scene/Frame.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"

namespace Engine {
namespace {

// Things that keep asking for each other's rebuild go on in the next update.
constexpr int kMaxRounds = 8;

enum class Work { None, Preparing, Layout, Graphics };

Work gWork = Work::None;
std::vector<Handle<UIComponent>> gLayoutQueue;
std::vector<Handle<UIComponent>> gGraphicQueue;
std::vector<Handle<RectTransform>> gRoots;

const FrameHook kUpdate(Phase::CanvasRebuild, [] {
  CanvasUpdates::Force();
  // Clipping comes last, since it measures rectangles that the layout may have moved.
  Canvas::ClipAll();
});

// The queues are globals, so without this their handles would last until the program's statics are
// destroyed.
const FrameHook kRelease(Phase::Release, [] {
  gLayoutQueue.clear();
  gGraphicQueue.clear();
  gRoots.clear();
});

int DepthOf(const Handle<Transform>& transform) { return transform ? DepthOf(transform->Parent()) + 1 : 0; }

void RunForEach(const std::vector<Handle<UIComponent>>& components, void (UIComponent::*step)()) {
  for (const Handle<UIComponent>& component : components) {
    if (component) Guarded([&] { (*component.*step)(); });
  }
}

}  // namespace

void CanvasUpdates::RequestLayoutRebuild(UIComponent& component) {
  if (!std::exchange(component.mAwaitsLayoutRebuild, true)) gLayoutQueue.emplace_back(&component);
}

void CanvasUpdates::RequestGraphicRebuild(UIComponent& component) {
  if (!std::exchange(component.mAwaitsGraphicRebuild, true)) gGraphicQueue.emplace_back(&component);
}

void CanvasUpdates::Withdraw(UIComponent& component) {
  // The queue is left alone: Take drops entries whose flag is down.
  component.mAwaitsLayoutRebuild = component.mAwaitsGraphicRebuild = false;
}

void CanvasUpdates::RequestLayout(RectTransform& root) {
  if (!std::exchange(root.mAwaitsLayout, true)) gRoots.emplace_back(&root);
}

bool CanvasUpdates::IsRebuildingLayout() { return gWork == Work::Layout; }

void CanvasUpdates::Force() {
  // A rebuild step that calls Force itself returns here, so rounds never nest.
  if (gWork != Work::None) return;
  const ScopedValue working(gWork, Work::Preparing);
  Canvas::FitRoots();
  for (int round = 0; round < kMaxRounds; ++round) {
    // Graphics wait for the layout to settle, so that each is filled once.
    if (!gLayoutQueue.empty() || !gRoots.empty()) RebuildLayouts();
    const bool isSettled = gLayoutQueue.empty() && gRoots.empty();
    if (isSettled && gGraphicQueue.empty()) return;
    // The last round fills the graphics even if the layout has not settled, so they are not put
    // off for good.
    if (isSettled || round == kMaxRounds - 1) RebuildGraphics();
  }
}

std::vector<Handle<UIComponent>> CanvasUpdates::Take(std::vector<Handle<UIComponent>>& queue,
                                                     bool UIComponent::*awaits) {
  std::vector<Handle<UIComponent>> taken;
  taken.reserve(queue.size());
  for (Handle<UIComponent>& component : queue) {
    // Lowering the flag lets the component ask again while it is being rebuilt. It also skips a
    // second entry, left by a withdrawal followed by a new request.
    if (component && std::exchange(*component.*awaits, false)) taken.push_back(std::move(component));
  }
  queue.clear();
  return taken;
}

void CanvasUpdates::RunStage(const std::vector<Handle<UIComponent>>& components, CanvasStage stage) {
  for (const Handle<UIComponent>& component : components) {
    if (component) Guarded([&] { component->Rebuild(stage); });
  }
}

void CanvasUpdates::RebuildLayouts() {
  gWork = Work::Layout;
  const auto components = Take(gLayoutQueue, &UIComponent::mAwaitsLayoutRebuild);
  RunStage(components, CanvasStage::PreLayout);
  RunStage(components, CanvasStage::Layout);
  // Roots are done between Layout and PostLayout, so the last stage sees their result. What
  // remains after these rounds waits in gRoots for the next round of Force.
  for (int round = 0; round < kMaxRounds && !gRoots.empty(); ++round) RebuildRoots();
  RunStage(components, CanvasStage::PostLayout);
  RunForEach(components, &UIComponent::LayoutComplete);
}

// A root counts as waiting until it is done, so that the rectangles which it resizes do not ask for it again.
void CanvasUpdates::RebuildRoots() {
  std::vector<std::pair<int, Handle<RectTransform>>> roots;
  // Copied out first, as rebuilding may queue other roots and so change gRoots.
  for (const Handle<RectTransform>& root : gRoots) roots.emplace_back(DepthOf(root), root);
  gRoots.clear();
  // The shallowest go first, so a root is done before those below it; equal depths keep the order
  // of their requests. A handle that has become null gets depth 0 and is skipped.
  std::ranges::stable_sort(roots, {}, &decltype(roots)::value_type::first);
  for (const auto& [depth, root] : roots) {
    if (root) Guarded([&root] { Layout::RebuildGroups(*root); });
    if (root) root->mAwaitsLayout = false;
  }
}

void CanvasUpdates::RebuildGraphics() {
  gWork = Work::Graphics;
  const auto components = Take(gGraphicQueue, &UIComponent::mAwaitsGraphicRebuild);
  // Each stage runs for all components before the next begins, and the handles are tested anew
  // each time, since an earlier step may have destroyed a component.
  RunStage(components, CanvasStage::PreRender);
  RunStage(components, CanvasStage::LatePreRender);
  RunForEach(components, &UIComponent::GraphicUpdateComplete);
}

}  // namespace Engine
