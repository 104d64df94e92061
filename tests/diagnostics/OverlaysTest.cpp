/*
 * Checks the frame rate and device information overlays, first through the texts they compute and
 * then through the pixels they draw. The first group runs frames without looking at a picture and
 * asks the components for their readings. The second renders into a square screen, counts red
 * pixels where text belongs, and clicks buttons through the input feed. Overlay positions count
 * from the top left but pixels and the mouse from the bottom, so its helpers flip y.
 */
#include "diagnostics/XDeviceInfo.h"
#include "diagnostics/XDisplayFps.h"
#include "engine/host/InputFeed.h"
#include "engine/host/Screen.h"
#include "engine/script/Class.h"
#include "platform/XGameBridge.h"
#include "resources/XResourceManager.h"
#include "shell/XBoot.h"
#include "support/PixelTest.h"

namespace {

using namespace Engine;
using namespace XFrameWork;
using namespace testing;

using OverlayReadings = Testing::EngineTest;

TEST_F(OverlayReadings, StartHighThenSettleOnTheFrameRate) {
  const auto fps = Spawn<XDisplayFps>();
  RunFrames(1);
  EXPECT_EQ(fps->TakeReadings()[0], "  500 FPS");
  RunSeconds(3);
  // Frames of 0.02 s make 50 FPS, reached from the high start once the reading has settled.
  EXPECT_EQ(fps->TakeReadings(), (std::array<std::string, 2>{"  50 FPS", "  0 LAG"}));
}

TEST_F(OverlayReadings, LagHoldsTheWorstShortfallUntilItsWindowEnds) {
  const auto fps = Spawn<XDisplayFps>();
  fps->frame = 30;
  // Sets the frame time after the wait and right before the reading, so no frame comes in between
  // to change it.
  const auto lagAfter = [&](float seconds, float frameTime) {
    RunSeconds(seconds);
    fps->deltaTime = frameTime;
    return fps->TakeReadings()[1];
  };
  EXPECT_EQ(lagAfter(0, 1.f / 60), "  0 LAG");
  // Lag is the shortfall from the target of 30: 0.1 s is 10 FPS, so 20 are missing. Later 0.04 s
  // is 25 FPS and lacks only 5, which does not replace the 20, and 60 FPS lacks nothing.
  EXPECT_EQ(lagAfter(1, 0.1f), "  20 LAG");
  EXPECT_EQ(lagAfter(1, 1.f / 60), "  20 LAG");
  EXPECT_EQ(lagAfter(1, 0.04f), "  20 LAG");
  EXPECT_EQ(lagAfter(2.1f, 1.f / 60), "  0 LAG");
}

TEST_F(OverlayReadings, DeviceInfoCountsBundlesAndReadsMemoryWhenAskedTo) {
  const auto info = Spawn<XDeviceInfo>();
  RunFrames(3);
  EXPECT_EQ(info->InfoText(), "Bundle:0\nResBunlde:0\nLuaBunlde:0\nFrameCount:3");
  info->showFullInfo = true;
  // A value that no real reading gives. If it turned up in the text, the memory figures would not
  // have been read afresh.
  XGameBridge::zeltoGfxAllocatedMen = -1;
  const std::string full = info->InfoText();
  EXPECT_THAT(full, StartsWith("Bundle:0\nZeltoReservedMen="));
  EXPECT_THAT(full, Not(HasSubstr("ZeltoGfxAllocatedMen=-1")));
  EXPECT_THAT(full, EndsWith("\nNeedMen=" + std::to_string(XGameBridge::sysMemNeedHold) + "\nFrameCount=3"));
  EXPECT_EQ(XDeviceInfo::BundleList(true), "bundle count = 0\r\n");
}

class Overlays : public Testing::PixelTest {
 public:
  static constexpr int kSide = 480;

  Overlays() : root(SceneObject::New("RootGame")) { Screen::SetResolution(kSide, kSide, false); }
  Handle<SceneObject> root;

  // A point given from the top left, as the overlays place things.
  static Vector2 FromTop(float x, float y) { return {x, kSide - y}; }

  bool IsRedAt(int x, int yFromTop) const {
    const Color c = Pixel(x, kSide - 1 - yFromTop);
    // The limits leave room for text edges that blend with the background.
    return c.r > 0.5f && c.g < 0.3f && c.b < 0.3f;
  }

  int RedPixelsIn(PixelArea fromTop) const {
    int count = 0;
    for (int y = fromTop.y; y < fromTop.y + fromTop.height; ++y) {
      for (int x = fromTop.x; x < fromTop.x + fromTop.width; ++x) count += IsRedAt(x, y);
    }
    return count;
  }
};

TEST_F(Overlays, DrawTheirTextsInRedWhileEnabled) {
  const auto fps = Spawn<XDisplayFps>();
  DrawFrame();
  DrawFrame();
  EXPECT_GT(RedPixelsIn({0, 0, 200, 45}), 50) << "FPS";
  EXPECT_GT(RedPixelsIn({200, 0, 200, 45}), 50) << "LAG";
  EXPECT_EQ(RedPixelsIn({0, 45, kSide, kSide - 45}), 0);

  fps->SetEnabled(false);
  Spawn<XDeviceInfo>();
  // The device panel stays blank without this manager, as the next test shows.
  XBoot::AddManager<XResourceManager>(XManagerName::Resource);
  DrawFrame();
  DrawFrame();
  // The panel begins at row 10, so red above it could only come from the disabled frame rate
  // overlay.
  EXPECT_EQ(RedPixelsIn({0, 0, kSide, 10}), 0) << "no FPS";
  EXPECT_GT(RedPixelsIn({10, 10, 200, 120}), 50) << "the device panel";
  EXPECT_THAT(Pixel(kSide / 2, kSide / 2), Testing::IsColor({0.02f, 0.02f, 0.02f}, 0.05f)) << "a dark box";
}

TEST_F(Overlays, DeviceInfoDrawsNothingWithoutAResourceManager) {
  Spawn<XDeviceInfo>();
  DrawFrame();
  DrawFrame();
  EXPECT_EQ(RedPixelsIn({0, 0, kSide, kSide}), 0);
}

TEST_F(Overlays, TheBundleButtonsLogTheList) {
  Spawn<XDeviceInfo>();
  XBoot::AddManager<XResourceManager>(XManagerName::Resource);
  DrawFrame();
  // The two buttons lie side by side in one row, and a click on either logs the list once, hence
  // two lines in all.
  for (const float x : {280.f, 390.f}) {
    InputFeed::MouseMove(FromTop(x, 425));
    DrawFrame();
    InputFeed::MouseDown();
    DrawFrame();
    InputFeed::MouseUp();
    DrawFrame();
    DrawFrame();
  }
  EXPECT_THAT(TakeLines(LogType::Log), Contains("bundle count = 0\r\n").Times(2));
}

}  // namespace

// Draws one large red text at a fixed place, so that two texts can be compared by their images
// alone.
class TextOverlay : public GuiComponent {
 public:
  void OnGui() override { Gui::Label({10, 10, 300, 60}, text, {.fontSize = 40, .color = {1, 0, 0}}); }
  std::string text;
};
ENGINE_CLASS(TextOverlay);

TEST_F(Overlays, HaveChineseGlyphs) {
  const auto overlay = Spawn<TextOverlay>();
  // Draws two frames and keeps the second, when the new text has already been through a whole
  // frame.
  const auto draw = [&](std::string text) {
    overlay->text = std::move(text);
    DrawFrame();
    return DrawFrame();
  };
  const Image missing = draw("??");
  const Image chinese = draw("异常");
  EXPECT_GT(RedPixelsIn({10, 10, 100, 60}), 100);
  // If the font lacked these characters and showed question marks for them, the two images would
  // be equal. The count above makes sure that something was drawn at all.
  EXPECT_FALSE(std::ranges::equal(missing.Data(), chinese.Data()));
}
