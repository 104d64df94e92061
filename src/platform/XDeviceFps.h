#pragma once

#include "engine/base/Callback.h"
#include "engine/scene/SceneObject.h"

namespace XFrameWork {

// Samples the frame rate over short intervals, reports the mean of the middle third once, and disables
// itself.
class XDeviceFps : public Engine::Component {
 public:
  // (average, samples behind it, whole seconds that the run took)
  using OnDeviceFps = Engine::Callback<void(int fpsAverage, int sampleCnt, int useTime)>;

  static constexpr float FPS_INTERVAL = 0.3f;
  static constexpr int FPS_SAMPLE_CNT = 8;

  // On the device object, if there is one. Without `func` it ends a run with no report.
  static void EnableFps(OnDeviceFps func, int sampleCnt, float interval);
  // Replaces a run in progress. Without `func` that run reports now.
  void StartFps(OnDeviceFps func, int sampleCnt, float interval);

  void OnUpdate() override;

  static void Describe(Engine::Class<XDeviceFps, Engine::Component>& c);

  int fpsAverageLast = 0;

 private:
  void BeginInterval();
  void FinishFps();

  OnDeviceFps onDeviceFps;
  // In game time.
  float fpsInterval = FPS_INTERVAL;
  float fpsTimeLeft = 0;
  int fpsSampleCnt = FPS_SAMPLE_CNT;
  // The interval's frames, and the sum of their rates.
  int fpsFrames = 0;
  float fpsLastInterval = 0;
  std::vector<float> fpsList;
  double fpsBeginTime = 0;
};

}  // namespace XFrameWork
