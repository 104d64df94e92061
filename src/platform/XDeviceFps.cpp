/*
 * Measures the frame rate as a series of samples and reports one figure through a callback.
 * EnableFps puts the component on the device object and StartFps resets its state; OnUpdate then
 * sums the frames' rates until an interval runs out, stores their mean and begins the next. Once
 * enough samples are stored, FinishFps reduces them to one number and reports it.
 */
#include "platform/XDeviceFps.h"

#include "engine/scene/Time.h"
#include "engine/script/Class.h"
#include "shell/XMain.h"

namespace XFrameWork {

using namespace Engine;

namespace {

// Up to the first that is no rate: a pause during an interval makes its sample NaN or infinite.
std::vector<int> UsableSamples(const std::vector<float>& samples) {
  std::vector<int> usable;
  for (const float sample : samples) {
    // Written as a negation because a comparison with NaN is false, so NaN ends the list here too.
    if (!(sample > 0) || ToInt(sample) < 0) break;
    usable.push_back(ToInt(sample));
  }
  return usable;
}

int MeanOfMiddleThird(std::vector<int> samples) {
  // Eight samples give a third of 2: sorted as 20, 57, 58, 60, 60, 61, 61, 90, only 58 and 60
  // count, and the result is 59. Fewer than three samples give 0.
  const size_t third = samples.size() / 3;
  if (third == 0) return 0;
  std::ranges::sort(samples);
  float sum = 0;
  for (size_t i = third; i < 2 * third; ++i) sum += static_cast<float>(samples[i]);
  return ToInt(sum / static_cast<float>(third));
}

}  // namespace

void XDeviceFps::EnableFps(OnDeviceFps func, int sampleCnt, float interval) {
  if (!XMain::RootDevice) return;
  // At once, or a run started later in this frame would go with it.
  if (!func) return DestroyNow(XMain::RootDevice->GetComponent<XDeviceFps>());
  XMain::RootDevice->GetOrAddComponent<XDeviceFps>()->StartFps(std::move(func), sampleCnt, interval);
}

void XDeviceFps::StartFps(OnDeviceFps func, int sampleCnt, float interval) {
  if (!func) return FinishFps();
  // Thrown before a field changes, so a bad count leaves a run in progress untouched.
  if (sampleCnt < 1)
    throw ArgumentError("sampleCnt", Concat("at least one sample is needed, got ", sampleCnt));
  onDeviceFps = std::move(func);
  fpsSampleCnt = sampleCnt;
  fpsInterval = interval;
  fpsList.clear();
  fpsBeginTime = Time::Realtime();
  BeginInterval();
  SetEnabled(true);
}

void XDeviceFps::BeginInterval() {
  fpsFrames = 0;
  fpsLastInterval = 0;
  fpsTimeLeft = fpsInterval;
}

void XDeviceFps::OnUpdate() {
  if (!onDeviceFps) return SetEnabled(false);
  fpsTimeLeft -= Time::Delta();
  // The delta is game time, so the scale cancels out: at scale 2 a real frame of 0.02 s has a
  // delta of 0.04 and still adds 50.
  fpsLastInterval += Time::Scale() / Time::Delta();
  ++fpsFrames;
  if (fpsTimeLeft >= 0) return;
  fpsList.push_back(fpsLastInterval / static_cast<float>(fpsFrames));
  BeginInterval();
  if (std::ssize(fpsList) >= fpsSampleCnt) FinishFps();
}

void XDeviceFps::FinishFps() {
  if (!IsEnabled() || !onDeviceFps) return;
  const std::vector<int> samples = UsableSamples(fpsList);
  // Stored before the callback runs, so the callback can already read it from the field.
  fpsAverageLast = MeanOfMiddleThird(samples);
  // Idle first, so that the callback can start another run.
  const OnDeviceFps report = std::exchange(onDeviceFps, {});
  SetEnabled(false);
  report(fpsAverageLast, static_cast<int>(samples.size()), ToInt(Time::Realtime() - fpsBeginTime));
}

void XDeviceFps::Describe(Class<XDeviceFps, Component>& c) {
  c.Publish("XFrameWork.XDeviceFps");
  c.Field<&XDeviceFps::fpsAverageLast>("fpsAverageLast", Scripted);
  c.Method<&EnableFps>("EnableFps", Defaults(FPS_SAMPLE_CNT, FPS_INTERVAL));
  c.Method<&XDeviceFps::StartFps>("StartFps", Defaults(FPS_SAMPLE_CNT, FPS_INTERVAL));
}
ENGINE_CLASS(XDeviceFps);

}  // namespace XFrameWork
