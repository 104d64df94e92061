/*
 * Renders small scenes and scales small images, then compares pixels with known values. The
 * picture tests share the fixture's camera and drive the engine through scripts run by Eval,
 * reading back a saved file or a drawn frame. The scaling test builds byte images in memory and
 * compares rows after each image is resized in place.
 */
#include "core/util/XPngScaleUtil.h"
#include "engine/host/Platform.h"
#include "support/PixelTest.h"

namespace {

using namespace Engine;
using namespace Testing;
using XFrameWork::XPngScaleUtil;

using PicturesTest = PixelTest;
using PngScaleThreadTest = EngineTest;

TEST_F(PicturesTest, ARenderTextureIsSavedAsPngAndAFailedWriteSaysSo) {
  AddQuad({0, 32, 64, 32}, kRed);
  camera->targetTexture = RenderTexture::New(8, 8, 24);
  camera->Render();
  Expose("rt", camera->targetTexture);
  const auto save = [&](std::string_view file) {
    return Eval(Concat("return XFrameWork.XFileUtil.SaveRenderTextureToPNG(rt, '", scratch.Path(file), "')"));
  };
  EXPECT_EQ(save("shots/a.png"), "true");
  // The quad fills only the half with the larger y, so row 7 of 8 is red only if the picture is
  // not saved upside down.
  EXPECT_EQ(Image::Decode(AsBytes(scratch.Read("shots/a.png"))).Get(0, 7), Color32(kRed));

  EXPECT_EQ(save("shots/a.png/b.png"), "false");
  EXPECT_THAT(TakeErrors(), testing::SizeIs(1));
}

TEST_F(PicturesTest, TheDebugGridAndOutlinesLieOnTheGround) {
  SetPlatform(Platform::Editor);
  // The camera looks down from height 10 while the points below have y = 500, so the grid shows
  // only if it is drawn at another height.
  camera->GetTransform()->SetPosition({31.5f, 10, 31.5f});
  camera->GetTransform()->SetEulerAngles({90, 0, 0});
  Eval(R"(U = XFrameWork.XUtility
          function at(x, z) return {x = x, y = 500, z = z} end
          function grid(spacing) U.UDrawGrid(spacing, at(2, 30), at(2, 2), at(30, 30), at(30, 2), {r = 1, g = 0, b = 0}, 0) end
          grid(10) grid(0)
          U.UDrawRectByPosHoldY(at(50, 50), 5, {r = 0, g = 1, b = 0}, 0)
          U.GizmosDrawWireSphere(at(50, 20), 8, {r = 0, g = 0, b = 1}, -500)
          U.GizmosDrawLabel("text", at(0, 0), 12, {r = 1, g = 1, b = 1}))");
  DrawFrame();
  // From 2 to 30 in steps of 10, lines fall at 2, 12 and 22 on both axes.
  for (Vector2Int on : {Vector2Int(2, 7), {22, 27}, {27, 12}}) EXPECT_THAT(Pixel(on.x, on.y), IsColor(kRed));
  for (Vector2Int off : {Vector2Int(7, 7), {32, 7}, {7, 32}})
    EXPECT_THAT(Pixel(off.x, off.y), IsColor(kBlack));
  for (Vector2Int on : {Vector2Int(45, 50), {55, 50}, {50, 45}, {50, 55}})
    EXPECT_THAT(Pixel(on.x, on.y), IsColor(kGreen));
  EXPECT_THAT(Pixel(50, 24), IsColor(kBlue));
  // Over 28 units this spacing would need 28 million lines each way.
  EXPECT_THAT(ErrorOf("grid(1e-6)"), testing::HasSubstr("gridRadius"));
}

TEST_F(PngScaleThreadTest, ScalesEveryRowAndKeepsToTheSource) {
  const auto ramp = [](int height) {
    Image image(2, height, TextureFormat::R8);
    for (int y = 0; y < height; ++y) image.Set(1, y, {static_cast<uint8_t>(200 - y), 0, 0});
    return ImageTexture::New(image);
  };
  const auto row = [](ImageTexture& texture, int y) {
    const ByteSpan bytes = texture.GetImage().Data().subspan(y * texture.Width(), texture.Width());
    return std::vector<int>(bytes.begin(), bytes.end());
  };

  const auto nearest = ramp(37);
  XPngScaleUtil::Point(*nearest, 4, 37);
  for (int y = 0; y < 37; ++y) EXPECT_THAT(row(*nearest, y), testing::ElementsAre(0, 0, 200 - y, 200 - y));

  const auto smooth = ramp(1);
  XPngScaleUtil::Bilinear(*smooth, 4, 3);
  // Column x samples the source at x / 4, so between 0 and 200 column 3 gives 150, not 200.
  EXPECT_THAT(row(*smooth, 2), testing::ElementsAre(0, 50, 100, 150));
  EXPECT_THROW(XPngScaleUtil::Bilinear(*smooth, 0, 3), RangeError);
  EXPECT_THROW(XPngScaleUtil::Point(*ImageTexture::New(Image(4, 4, TextureFormat::EtcRgb4)), 8, 8),
               NotSupportedError);
}

}  // namespace
