/*
 * Draws HUD prefabs and a sprite-sheet quad into a small frame and samples single pixels to check
 * what is visible. The tests place an object so that its edges fall on known pixels, change its
 * state through its component, draw, and sample on both sides of an expected edge. The sample
 * points therefore depend on the positions and scales set at the start of each test and must
 * change with them.
 */
#include "engine/assets/BuiltinAssets.h"
#include "engine/scene/Template.h"
#include "scene/anim/XSheetAnimator.h"
#include "scene/hud/BloodAnimation.h"
#include "scene/world/XWorldTxtNumber.h"
#include "support/PixelTest.h"
#include "support/UITest.h"

namespace XFrameWork {
namespace {

using namespace Engine;
using namespace Testing;

class HudPixels : public PixelTest {
 public:
  static Handle<SceneObject> Load(const std::string& path, const Handle<Transform>& parent = nullptr) {
    return Template::Instantiate(*BuiltinAssets::Find<SceneObject>(path), parent);
  }

  // Pixels of row y from x0 up to x1 that are brighter than `level`.
  int BrightIn(int x0, int x1, int y, float level) const {
    // Each comparison adds 0 or 1. Only red is read, so this suits white or grey shapes.
    int count = 0;
    for (int x = x0; x < x1; ++x) count += Pixel(x, y).r > level;
    return count;
  }
};

TEST_F(HudPixels, BarShowsTheRateAndTheTrailOfAHit) {
  const Handle<Canvas> canvas = AddCanvas();
  const Handle<SceneObject> bar = Load("Hud/HpBar.prefab", canvas->GetTransform());
  bar->GetTransform()->SetLocalScale({0.5f, 2, 1});
  bar->GetTransform()->SetPosition({32, 32, 0});
  const Handle<BloodAnimation> blood = bar->GetComponent<BloodAnimation>();
  // Without a hero or cameras there is nothing to follow, so the bar keeps the position set above.
  blood->Init(0, nullptr, nullptr, nullptr, {});
  blood->InitBlueBloodStick(bar->GetTransform());
  blood->SetBloodRate(0.75f);
  blood->UpdateBlueBloodRate(0.5f);
  DrawFrame();
  // The bar runs from x 2 to 62.
  EXPECT_THAT(Pixel(10, 32), IsColor({0.3f, 0.85f, 0.3f}));
  // Over 60 pixels, the rate 0.75 ends at x = 2 + 45 = 47 and the blue 0.5 at 2 + 30 = 32, so each
  // pair of samples lies on either side of an end.
  EXPECT_THAT(Pixel(55, 32), IsColor({0.08f, 0.08f, 0.1f}, 0.05f));
  EXPECT_THAT(Pixel(20, 12), IsColor({0.3f, 0.6f, 1}));
  EXPECT_THAT(Pixel(45, 12), IsColor({0.08f, 0.08f, 0.1f}, 0.05f));

  blood->UpdateBloodRate(0.25f);
  // The new rate ends at 2 + 15 = 17, so x = 25 lies between it and the old end at 47. After three
  // frames the trail still covers that pixel; a second later it has shrunk past it.
  RunFrames(3);
  DrawFrame();
  EXPECT_THAT(Pixel(25, 32), IsColor({1, 0.92f, 0.75f})) << "the trail between the old rate and the new";
  RunSeconds(1);
  DrawFrame();
  EXPECT_THAT(Pixel(10, 32), IsColor({0.3f, 0.85f, 0.3f}));
  EXPECT_THAT(Pixel(25, 32), IsColor({0.08f, 0.08f, 0.1f}, 0.05f));
}

TEST_F(HudPixels, SheetShowsOneCellCountedFromTheTopLeft) {
  // Image rows count upwards while cells count from the top, so cell 0 is the pixel (0, 1) and
  // cell 2, the first of the second row, is (0, 0).
  Image cells(2, 2);
  cells.Set(0, 1, Color32(kRed));
  cells.Set(1, 1, Color32(kGreen));
  cells.Set(0, 0, Color32(kBlue));
  cells.Set(1, 0, Color32(kWhite));
  const Handle<ImageTexture> texture = ImageTexture::New(std::move(cells));
  texture->filterMode = FilterMode::Point;
  const Handle<MeshRenderer> quad = AddQuad({16, 16, 32, 32}, kWhite);
  // The copy keeps the texture set next out of the built-in material.
  quad->SetSharedMaterial(BuiltinAssets::Find<Material>("Hud/SpriteSheet.mat")->Copy());
  quad->SharedMaterial()->SetMainTexture(texture);
  const Handle<XSheetAnimator> sheet =
      quad->GetSceneObject()->AddComponent<XSheetAnimator>([](XSheetAnimator& s) {
        s.Columns = 2;
        s.Rows = 2;
        s.Animations = {{"show", 0, 3, 1, true}};
      });
  for (const auto& [cell, color] : std::vector<std::pair<int, Color>>{{0, kRed}, {1, kGreen}, {2, kBlue}}) {
    // The same first and last cell holds the animation on one picture. Equal colours near two
    // opposite corners show that this cell fills the whole quad.
    sheet->Animations = {{"show", cell, cell, 1, false}};
    sheet->PlayAnimation("show");
    DrawFrame();
    EXPECT_THAT(Pixel(20, 20), IsColor(color)) << cell;
    EXPECT_THAT(Pixel(44, 44), IsColor(color)) << cell;
  }
}

TEST_F(HudPixels, NumberDrawsItsDigitsSideBySide) {
  const Handle<SceneObject> number = Load("Hud/WorldNumber.prefab");
  number->GetTransform()->SetPosition({32, 32, 0});
  number->GetTransform()->SetLocalScale(Vector3(100));
  number->GetComponent<XWorldTxtNumber>()->SetNum(8);
  DrawFrame();
  EXPECT_GT(BrightIn(26, 38, 32, 0.9f), 0);
  // Counts cannot be negative, so a sum of 0 means that both sides are dark. The columns between
  // these ranges and the digit's are left out to allow for its edges.
  EXPECT_EQ(BrightIn(0, 24, 32, 0.1f) + BrightIn(40, 64, 32, 0.1f), 0);
  number->GetComponent<XWorldTxtNumber>()->SetNum(88);
  DrawFrame();
  EXPECT_GT(BrightIn(16, 30, 32, 0.9f), 0);
  EXPECT_GT(BrightIn(34, 48, 32, 0.9f), 0);
}

TEST_F(HudPixels, BubbleHangsItsPointerBelowItself) {
  const Handle<Canvas> canvas = AddCanvas();
  const Handle<SceneObject> bubble = Load("Hud/Bubble.prefab", canvas->GetTransform());
  bubble->GetTransform()->SetLocalScale(Vector3(0.2f));
  bubble->GetTransform()->SetPosition({32, 32, 0});
  RunFrames();
  DrawFrame();
  // 52 by 18 pixels from (6, 23), and without a hero its pointer of 6 by 3 hangs below its left end.
  const Color paper(0.95f, 0.95f, 0.912f);
  EXPECT_THAT(Pixel(32, 32), IsColor(paper));
  EXPECT_THAT(Pixel(8, 21), IsColor(paper));
  // Beside the pointer and below it the background shows, which bounds the pointer's width and its
  // height.
  EXPECT_THAT(Pixel(32, 21), IsColor(kBlack));
  EXPECT_THAT(Pixel(8, 18), IsColor(kBlack));
}

}  // namespace
}  // namespace XFrameWork
