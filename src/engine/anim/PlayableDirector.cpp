/*
 * Runs a timeline by moving a time forward and calling the behaviours of the clips that contain
 * it. StepAll calls Advance for the playing directors, and Advance calls Evaluate once or more per
 * frame. Behaviours and callbacks may change the director in the middle of this, so both methods
 * hold on to the graph they began with and compare it, and the time, with the members afterwards.
 */
#include "engine/anim/PlayableDirector.h"

#include "engine/base/Log.h"
#include "engine/physics/EnabledList.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Time.h"
#include "engine/script/Class.h"

namespace Engine {
namespace {

// An event handler that rebuilds and evaluates meets its own event again.
constexpr int kMaxEvaluationDepth = 8;

EnabledList<PlayableDirector> gEnabled;
const FrameHook kStep(Phase::Timelines, &PlayableDirector::StepAll);

double Finite(double value, std::string_view name) {
  if (!std::isfinite(value)) throw ArgumentError(name, "must be finite");
  return value;
}

}  // namespace

// The state of one playback. The speed lives here, so a newly built graph is back at speed 1.
struct PlayableDirector::Graph {
  struct Node {
    int track;
    std::shared_ptr<TimelineClip> clip;
    std::shared_ptr<PlayableBehaviour> behaviour;
    bool isActive = false;
  };

  // The first start or end of a clip behind `time`, or else the timeline's end.
  double NextEdge(double time) const {
    // With a clip from 1 to 3 in a timeline of 5 seconds, time 0 gives 1, time 1 gives 3 and time
    // 3 gives 5. The comparison is strict, or Advance would stay on the same edge.
    double next = duration;
    for (const Node& node : nodes) {
      for (const double edge : {node.clip->start, node.clip->End()}) {
        if (edge > time) next = std::min(next, edge);
      }
    }
    return next;
  }

  std::vector<Node> nodes;
  double duration = 0;
  double speed = 1;
  // The first step evaluates without advancing.
  bool isFresh = true;
};

void PlayableDirector::SetAsset(const Handle<PlayableAsset>& asset) {
  if (asset == mAsset) return;
  DropGraph();
  mBindings.clear();
  mAsset = asset;
}

Handle<Object> PlayableDirector::GetBinding(int track) const {
  return track >= 0 && track < std::ssize(mBindings) ? mBindings[track] : nullptr;
}

void PlayableDirector::SetBinding(int track, const Handle<Object>& binding) {
  // The list may be shorter than the tracks, as it is empty after SetAsset, so it is sized before
  // the write. GetBinding reads a missing entry as null.
  mBindings.resize(mAsset->TrackCount());
  At(mBindings, track) = binding;
}

void PlayableDirector::SetTime(double time) { mTime = Finite(time, "time"); }
void PlayableDirector::SetInitialTime(double time) { mInitialTime = Finite(time, "initialTime"); }

void PlayableDirector::SetSpeed(double speed) {
  if (!mGraph) throw InvalidOperationError("the director has no graph; play it first");
  mGraph->speed = Finite(speed, "speed");
}

// Leaves the time and the playing flag alone, so Evaluate can build a graph for the present time
// without starting playback. The members change only at the end, so an exception while a behaviour
// is created leaves the old graph in place.
void PlayableDirector::BuildGraph() {
  auto graph = std::make_shared<Graph>();
  graph->duration = mAsset->Duration();
  for (int track = 0; track < mAsset->TrackCount(); ++track) {
    for (const auto& clip : mAsset->Track(track).clips) {
      if (auto behaviour = clip->CreatePlayable(*this))
        graph->nodes.push_back({track, clip, std::move(behaviour)});
    }
  }
  mGraph = std::move(graph);
  ++mGraphVersion;
}

void PlayableDirector::DropGraph() {
  mGraph.reset();
  ++mGraphVersion;
  mPlaying = false;
  mTime = 0;
}

void PlayableDirector::RebuildGraph() {
  if (!mAsset) return;
  BuildGraph();
  mTime = mInitialTime;
}

void PlayableDirector::Play() {
  if (!mGraph) RebuildGraph();
  // Without an asset there is still no graph here, and Resume then leaves the director not
  // playing.
  Resume();
}

void PlayableDirector::Stop() {
  if (!mGraph) return;
  DropGraph();
  // The graph is dropped first, so the handler finds a stopped director and may play it again. The
  // local copy keeps the callback alive if the handler replaces onStopped.
  if (const auto notify = onStopped) notify();
}

void PlayableDirector::Evaluate() {
  // Eight evaluations may be open inside each other; a ninth throws.
  if (mEvaluationDepth == kMaxEvaluationDepth)
    throw InvalidOperationError("the timeline's events keep evaluating the timeline");
  if (!mGraph && mAsset) BuildGraph();
  // This reference keeps the nodes alive while a behaviour drops or rebuilds the graph.
  const std::shared_ptr<Graph> graph = mGraph;
  if (!graph) return;

  const double time = mTime;
  ++mEvaluationDepth;
  for (Graph::Node& node : graph->nodes) {
    // After a new graph or a new time the remaining nodes would run for a moment that no longer
    // holds, so they are left out.
    if (mGraph != graph || mTime != time) break;
    // OnBehaviourPlay comes only on the change from outside to inside, and comes again if the time
    // leaves the clip and returns.
    const bool wasActive = std::exchange(node.isActive, node.clip->start <= time && time <= node.clip->End());
    if (!node.isActive) continue;
    Guarded([&] {
      if (!wasActive) node.behaviour->OnBehaviourPlay();
      node.behaviour->ProcessFrame(time - node.clip->start, GetBinding(node.track));
    });
  }
  --mEvaluationDepth;
}

// Evaluates at every clip's edge on the way, so that a long frame misses no event and no final pose, and
// does not run past an event that holds the timeline.
void PlayableDirector::Advance(double seconds) {
  const std::shared_ptr<Graph> graph = mGraph;
  const double speed = graph->speed;
  if (std::exchange(graph->isFresh, false)) seconds = 0;
  // At 4.9 of 5 seconds, a frame of 0.2 seconds is cut to a goal of 5. A negative speed stops
  // falling at 0.
  const double goal = std::min(std::max(mTime + seconds * speed, 0.0), graph->duration);
  do {
    // From 0 to a goal of 4, a clip from 1 to 3 gives evaluations at 1, 3 and 4. Backwards, the
    // goal lies before any next edge, so there is a single evaluation at the goal. Even a step of
    // no length evaluates once.
    const double time = mTime = std::min(goal, graph->NextEdge(mTime));
    Evaluate();
    // If a behaviour changed any of these, the rest of the frame's time is given up, since the
    // goal was worked out from the old values.
    const bool wasRedirected = mGraph != graph || mTime != time || graph->speed != speed || !mPlaying;
    if (wasRedirected) return;
  } while (mTime < goal);
  if (speed > 0 && mTime >= graph->duration) Stop();
}

void PlayableDirector::OnEnable() {
  gEnabled.Join(this, mTicket);
  // A director that still has a graph goes on as it was, paused or playing. One that was stopped
  // starts anew.
  if (playOnStart && !mGraph) Play();
}

void PlayableDirector::OnDisable() { gEnabled.Leave(mTicket); }

void PlayableDirector::StepAll() {
  const auto enabled = gEnabled.Members();
  for (PlayableDirector* director : std::vector(enabled.begin(), enabled.end())) {
    // Tested at each director's turn, because an earlier one may have paused or disabled it.
    if (director->IsActiveAndEnabled() && director->mPlaying)
      Guarded([director] { director->Advance(Time::Delta()); });
  }
}

void PlayableDirector::Describe(Class<PlayableDirector, Component>& c) {
  using Self = PlayableDirector;
  c.Publish("Engine.PlayableDirector");
  c.Field<&Self::mAsset>("playableAsset", Stored);
  c.Field<&Self::mBindings>("bindings", Stored);
  c.Field<&Self::mInitialTime>("initialTime", Stored);
  c.Field<&Self::playOnStart>("playOnStart");
  c.Property<&Self::GetAsset, &Self::SetAsset>("playableAsset");
  c.Property<&Self::GetTime, &Self::SetTime>("time");
  c.Property<&Self::InitialTime, &Self::SetInitialTime>("initialTime");
  c.Property<&Self::IsPlaying>("isPlaying");
  c.Method<&Self::Play>("Play");
  c.Method<&Self::Pause>("Pause");
  c.Method<&Self::Resume>("Resume");
  c.Method<&Self::Stop>("Stop");
  c.Method<&Self::Evaluate>("Evaluate");
  c.Method<&Self::RebuildGraph>("RebuildGraph");
}
ENGINE_CLASS(PlayableDirector);

}  // namespace Engine
