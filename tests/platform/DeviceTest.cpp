/*
 * Checks the frame-rate meter, the shake detector, the aspect-ratio lock and the environment
 * report without real hardware. Tests set the time step, the acceleration or a window frame by
 * hand, run frames, and compare what the callbacks wrote down. Device callbacks report through Lua
 * into `heard`, the lock reports through a C++ event into `told`.
 */
#include "engine/base/Strings.h"
#include "engine/host/Application.h"
#include "engine/host/InputFeed.h"
#include "engine/scene/Time.h"
#include "platform/XDeviceFps.h"
#include "platform/XEnvironmentMgr.h"
#include "platform/XWinAspectRatio.h"
#include "shell/XMain.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;
using namespace XFrameWork;
using testing::HasSubstr;

class DeviceServicesTest : public Testing::EngineTest {
 protected:
  DeviceServicesTest() {
    XMain::RootDevice = SceneObject::New("RootDevice");
    Eval(
        "Fps, Shake, heard = XFrameWork.XDeviceFps, XFrameWork.XDeviceShake, ''"
        "function Report(...) heard = heard .. '(' .. table.concat({...}, ' ') .. ')' end");
  }

  std::string Heard() { return Eval("local text = heard; heard = ''; return text"); }

  void RunAtRates(std::initializer_list<float> rates) {
    for (const float rate : rates) {
      // The extra half keeps rounding errors from pushing a rate below its whole number: 60 is fed
      // as 60.5 and cut back to 60.
      Time::SetStep(1 / (rate + 0.5f));
      RunFrames();
    }
  }

  void Accelerate(Vector3 acceleration) {
    InputFeed::Acceleration(acceleration);
    RunFrames();
  }
};

TEST_F(DeviceServicesTest, TheFrameRateIsTheMeanOfTheMiddleThird) {
  Eval("Fps.EnableFps(Report, 8, 0)");
  RunAtRates({60, 59, 58, 30, 61, 62, 57, 10, 5});
  // Sorted, the first eight samples are 10, 30, 57, 58, 59, 60, 61, 62. A third of 8 is 2, so the
  // middle is 57 and 58, and their mean of 57.5 is cut to 57.
  EXPECT_EQ(Heard(), "(57 8 0)");

  Eval("Fps.EnableFps(Report, 8, 0)");
  RunAtRates({60, 60});
  // Starting anew ends the current run early. A third of its two samples is none, hence the rate
  // 0.
  XMain::RootDevice->GetComponent<XDeviceFps>()->StartFps({}, 0, 0);
  EXPECT_EQ(Heard(), "(0 2 0)");
  EXPECT_NE(ErrorOf("Fps.EnableFps(Report, 0, 1)"), "");
}

TEST_F(DeviceServicesTest, APauseEndsTheUsableSamples) {
  Eval("Fps.EnableFps(Report, 5, 0)");
  RunAtRates({40, 50, 60});
  Time::SetScale(0);
  RunFrames(3);
  Time::SetScale(1);
  RunAtRates({60, 60});
  // Samples from the pause on are left out, so 40, 50, 60 remain and the middle one counts.
  EXPECT_EQ(Heard(), "(50 3 0)");
}

TEST_F(DeviceServicesTest, ACallbackMayStartAnotherRunOrFail) {
  // The first run is replaced before a frame passes and reports nothing. The run started inside
  // the callback must survive the error that follows it.
  Eval(
      "Fps.EnableFps(Report, 1, 0) Fps.EnableFps(nil)"
      "Fps.EnableFps(function() Fps.EnableFps(Report, 1, 0) error('broken') end, 1, 0)");
  RunFrames(4);
  EXPECT_EQ(Heard(), "(0 1 0)");
  Eval("Shake.SetShakeShake(function() Shake.SetShakeShake(Report, 0.05, 1) error('broken') end, 0, 1)");
  RunFrames(12);
  // -2 is the answer when the time limit passes without a shake.
  EXPECT_EQ(Heard(), "(-2)");
  EXPECT_EQ(TakeErrors().size(), 2u);
}

TEST_F(DeviceServicesTest, OnlyARiseAboveTheFactorIsAShake) {
  Input::vibrated.Add([this] { Eval("Report('buzz')"); });
  Accelerate({0, 5, 0});
  Eval("Shake.SetShakeShake(Report, 10, 2)");
  // The 5 was there before the start, 5 to 0 is a fall, and 0 to 2 equals the factor without
  // exceeding it. Next, z rises by 2.1, which reports once; the later 9 adds nothing.
  for (const float y : {5, 0, 2}) Accelerate({0, y, 0});
  EXPECT_EQ(Heard(), "");
  for (const float z : {2.1f, 9.f}) Accelerate({0, 2, z});
  EXPECT_EQ(Heard(), "(0)(buzz)");
}

class AspectRatioTest : public Testing::EngineTest {
 protected:
  AspectRatioTest() {
    Screen::SetResolution(1920, 1080, false);
    lock->SetAspectRatio(16, 9, false);
    lock->resolutionChangedEvent.Add(
        [this](int w, int h, bool full) { told += Concat(w, 'x', h, full ? "F " : " "); });
    RunFrames();
  }

  Handle<XWinAspectRatio> lock = Spawn<XWinAspectRatio>();
  std::string told;
};

TEST_F(AspectRatioTest, TheDraggedSideLeadsAndTheOppositeOnesStay) {
  using enum Window::Edge;
  // At 16:9 a width of 1000 gives 562.5, rounded to 562, so dragging the right side ends at 20 +
  // 562 = 582, while dragging the top left moves the top to 720 - 562 = 158. The tiny frame is
  // held at 128x72 and the huge one at a height of 2048.
  const std::tuple<Window::Edge, Window::Frame, Window::Frame> cases[] = {
      {Right, {10, 20, 1010, 720}, {10, 20, 1010, 582}},
      {TopLeft, {10, 20, 1010, 720}, {10, 158, 1010, 720}},
      {Left, {990, 20, 1010, 720}, {882, 20, 1010, 92}},
      {Top, {10, 20, 1010, 920}, {10, 20, 1610, 920}},
      {Bottom, {0, 0, 100, 5000}, {0, 0, 3641, 2048}}};
  for (auto [edge, frame, expected] : cases) {
    Window::sizing(edge, frame);
    EXPECT_EQ(frame, expected) << told;
  }
  EXPECT_THAT(told, testing::StartsWith("1000x562 "));
  DestroyNow(lock);
  EXPECT_FALSE(Window::sizing);
  EXPECT_TRUE(Application::events.quitQueries.empty());
}

TEST_F(AspectRatioTest, FullScreenIsFittedAndLeftForTheChosenSize) {
  const auto switchTo = [this](bool fullScreen) {
    Screen::SetFullScreen(fullScreen);
    RunFrames();
  };
  lock->SetAspectRatio(4, 3, false);
  switchTo(true);
  switchTo(false);
  // 1080 * 4 / 3 = 1440. Leaving full screen tells nothing here, as no window size has been chosen
  // yet.
  EXPECT_EQ(std::exchange(told, ""), "1440x1080F ");

  Window::Frame frame{0, 0, 800, 100};
  Window::sizing(Window::Edge::Right, frame);
  switchTo(true);
  switchTo(false);
  Screen::SetResolution(100, 300, false);
  lock->allowFullscreen = false;
  switchTo(true);
  // The drag chose 800x600, which comes back after full screen. With full screen forbidden the
  // window stays, and its 100x300 is corrected from the height: 300 * 4 / 3 = 400.
  EXPECT_EQ(told, "800x600 1440x1080F 800x600 400x300 ");
  EXPECT_FALSE(Screen::IsFullScreen());
}

TEST_F(AspectRatioTest, AQuitWaitsForTheEndOfTheFrame) {
  Application::RequestQuit();
  // The first request is held back while the sizing handler is already removed; the exit follows
  // once the frame has run.
  EXPECT_FALSE(Application::ExitCode());
  EXPECT_FALSE(Window::sizing);
  RunFrames();
  EXPECT_EQ(Application::ExitCode(), 0);
}

using EnvironmentTest = Testing::EngineTest;

TEST_F(EnvironmentTest, TheReportHasEveryFactAndFormat) {
  using Mgr = XEnvironmentMgr;
  Mgr::Init();
  const std::string report = Mgr::DataToString();
  const std::string separator = std::string(37, '=') + '\n';
  EXPECT_TRUE(report.starts_with(separator + "deviceType: Desktop\n"));
  EXPECT_TRUE(report.ends_with("defaultTargetFrameRate: 60\n" + separator));
  const size_t formats = Mgr::supportsTextureFormats.size() + 3 * Mgr::supportsRenderTextureFormats.size() +
                         Mgr::supportsGraphicsFormats.size() + Mgr::supportsVertexAttributeFormat.size();
  // Trim removes the last line break, which Split would otherwise count as one more, empty line.
  EXPECT_EQ(Split(Trim(report), '\n').size(), 111 + 6 + formats);
  for (const char* line : {"\nsupportsInstancing: True\n", "\ngraphicsDeviceVersion: OpenGL ES 3.",
                           "\nRGB24: True\n", "\nFloat32: [(1,True), (2,True), (3,True)] \n",
                           "\nEtc2Rgb: [(Sample,True), (Linear,True), (Render,False), "})
    EXPECT_THAT(report, HasSubstr(line));
  EXPECT_GE(Mgr::maxTextureSize(), 2048);
}

}  // namespace
