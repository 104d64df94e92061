#pragma once

#include "engine/anim/PlayableAsset.h"
#include "engine/base/Callback.h"

namespace Engine {

// Plays a timeline in game time. A playback has a graph: a behaviour for each clip, and a speed. Behaviours
// may stop, replay or destroy the director. While it is disabled it keeps its place.
class PlayableDirector : public Component {
 public:
  Handle<PlayableAsset> GetAsset() const { return mAsset; }
  // Another timeline drops the bindings and the playback, without a stop notice.
  void SetAsset(const Handle<PlayableAsset>& asset);
  // By the index of the track.
  Handle<Object> GetBinding(int track) const;
  void SetBinding(int track, const Handle<Object>& binding);

  double GetTime() const { return mTime; }
  void SetTime(double time);
  double InitialTime() const { return mInitialTime; }
  void SetInitialTime(double time);

  // Builds a graph at once if there is none. The first evaluation comes at the timelines' next step.
  void Play();
  void Pause() { mPlaying = false; }
  void Resume() { mPlaying = HasGraph(); }
  void Stop();
  bool IsPlaying() const { return mPlaying; }
  // Runs the clips at the present time; it builds a paused graph if there is none.
  void Evaluate();
  // New behaviours, at the initial time and speed 1.
  void RebuildGraph();

  bool HasGraph() const { return mGraph != nullptr; }
  // Changes whenever the graph is built or dropped.
  uint32_t GraphVersion() const { return mGraphVersion; }
  // At 0 the graph is frozen, and still evaluated. An error without a graph.
  void SetSpeed(double speed);

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override { DropGraph(); }

  static void StepAll();
  static void Describe(Class<PlayableDirector, Component>& c);

  bool playOnStart = true;
  // Called once for a playback that is stopped or runs out.
  Callback<void()> onStopped;

 private:
  struct Graph;

  void BuildGraph();
  void DropGraph();
  void Advance(double seconds);

  Handle<PlayableAsset> mAsset;
  std::vector<Handle<Object>> mBindings;
  std::shared_ptr<Graph> mGraph;
  uint32_t mGraphVersion = 0;
  double mTime = 0;
  double mInitialTime = 0;
  bool mPlaying = false;
  int mEvaluationDepth = 0;
  uint64_t mTicket = 0;
};

}  // namespace Engine
