/*
 * Draws a DebugCity circle from straight above and probes single pixels for its line, its centre
 * mark and the empty space between.
 */
#include "diagnostics/testscenes/DebugCity.h"
#include "engine/base/ScopeExit.h"
#include "engine/host/Platform.h"
#include "support/PixelTest.h"

namespace {

using namespace Engine;
using namespace XApp;

class DebugCityLines : public Testing::PixelTest {
 public:
  DebugCityLines() {
    // Looking down on the ground, with x to the right and z upwards on the screen.
    camera->GetTransform()->SetPosition({kSide / 2, 10, kSide / 2});
    camera->GetTransform()->SetRotation(Quaternion(glm::radians(Vector3(90, 0, 0))));
  }

  // Searches a 3x3 block, since a thin line may be rasterised one pixel beside its computed place.
  bool AnyNear(int x, int y, Color color) const {
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) {
        if (testing::Value(Pixel(x + dx, y + dy), Testing::IsColor(color, 0.1f))) return true;
      }
    }
    return false;
  }
};

TEST_F(DebugCityLines, DrawCirclesOnTheGroundInTheEditor) {
  // Puts the platform back however the test ends, because it is global state.
  const ScopeExit platform([previous = CurrentPlatform()] { SetPlatform(previous); });
  SetPlatform(Platform::Editor);
  const auto city = Spawn<DebugCity>();
  city->circleDatas.push_back({.center = {32, 0, 32}, .radius = 20});
  city->center_radius = 2;
  DrawFrame();
  const Color yellow = city->colorLine;
  EXPECT_TRUE(AnyNear(52, 32, yellow)) << "angle 0 on +x";
  EXPECT_TRUE(AnyNear(32, 52, yellow)) << "a quarter turn towards +z";
  EXPECT_TRUE(AnyNear(32, 32, Testing::kRed)) << "the centre";
  // (42, 42) lies about 14.1 from the centre, well outside the centre mark's radius of 2 and
  // inside the ring's 20.
  EXPECT_TRUE(AnyNear(42, 42, kBlack)) << "inside the ring";
}

}  // namespace
