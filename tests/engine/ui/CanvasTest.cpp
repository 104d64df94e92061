/*
 * Checks what canvases put on the screen: drawing order, masks, camera canvases, image types and
 * batching. Each test builds a small hierarchy on the shared canvas, draws a frame and samples
 * pixels just inside and just outside the edges it expects. Since a change shows up in the next
 * frame, each sample must follow a DrawFrame. Batch and upload counts come from the same frames,
 * and show how much work the drawing took.
 */
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScreenPoints.h"
#include "support/PixelTest.h"
#include "support/UITest.h"

namespace Engine {
namespace {

using namespace Testing;

class CanvasTest : public PixelTest {
 public:
  // Three texels by three: a red border of one around a green middle.
  static Handle<Sprite> Framed() {
    Image image = SolidImage(3, 3, kRed);
    image.Set(1, 1, Color32(kGreen));
    const auto texture = ImageTexture::New(image);
    // Point filtering keeps the texels' edges sharp, so pixels next to an edge have a pure colour.
    texture->filterMode = FilterMode::Point;
    // At 25 pixels per unit, a texel covers 4 pixels wherever an image keeps the sprite's own
    // scale, as in its borders and tiles.
    return Sprite::New(texture, {.rect = {0, 0, 3, 3}, .pixelsPerUnit = 25, .border = Vector4(1)});
  }

  Handle<RawImage> AddTextured(Rect area, const Handle<Texture>& texture) {
    const auto image = Add<RawImage>(AddRect(*canvas, area));
    image->SetTexture(texture);
    return image;
  }

  Handle<Canvas> canvas = AddCanvas();
};

TEST_F(CanvasTest, DrawsInTheOrderOfTheHierarchyAndFollowsItsChanges) {
  const auto red = AddImage(*canvas, {0, 0, 40, 40}, kRed);
  const auto green = AddImage(*canvas, {20, 20, 40, 40}, kGreen);
  // Draws before it samples, in a point that both images cover.
  const auto overlap = [this] { return DrawFrame(), Pixel(30, 30); };
  EXPECT_THAT(overlap(), IsColor(kGreen));
  red->GetTransform()->SetAsLastSibling();
  EXPECT_THAT(overlap(), IsColor(kRed));

  const auto own = Add<Canvas>(green);
  // Sorting on its own lifts the green image above the red one, although it now comes first in the
  // hierarchy.
  own->SetOverrideSorting(true);
  own->SetSortingOrder(1);
  EXPECT_THAT(overlap(), IsColor(kGreen));
  Add<CanvasGroup>(canvas)->SetAlpha(0.5f);
  // The group reaches into the nested canvas as well: half red over black is 0.5, and half green
  // over that leaves 0.25 red and 0.5 green.
  EXPECT_THAT(overlap(), IsColor({0.25f, 0.5f, 0}));
  own->SetEnabled(false);
  // A disabled canvas hides its graphics. Were they handed back to the parent, some green would
  // shine through the half-transparent red.
  EXPECT_THAT(overlap(), IsColor({0.5f, 0, 0}));
  Destroy(red->GetSceneObject());
  RunFrames();
  EXPECT_THAT(overlap(), IsColor(kBlack));
}

TEST_F(CanvasTest, ACameraCanvasFillsItsViewAndACanvasLayerGovernsAllBelowIt) {
  // Perspective and a tilt on every axis would shift the pixels below if the canvas did not fit
  // the camera's view exactly.
  camera->orthographic = false;
  camera->GetTransform()->SetEulerAngles({20, 40, 10});
  canvas->SetRenderMode(Canvas::RenderMode::Camera);
  canvas->SetCamera(camera);
  const auto window = Add<Canvas>(AddRect(*canvas, {0, 0, kSide, kSide}));
  const auto image = AddImage(*Add<Canvas>(AddRect(*window, {0, 0, 10, 10})), {10, 20, 10, 10}, kBlue);
  DrawFrame();
  EXPECT_THAT(Pixel(10, 20), IsColor(kBlue));
  EXPECT_THAT(Pixel(20, 30), IsColor(kBlack));
  const auto local = ScreenPoints::ToLocal(image->GetRectTransform(), {12, 28}, camera);
  // The image's centre is at (15, 25), and local points are measured from there.
  EXPECT_LT(glm::distance(local.value(), Vector2(-3, 3)), 0.01f);

  camera->cullingMask = 1;
  // The image lies in a canvas of its own below this one, and its layer is not touched, yet it
  // must vanish with the window.
  window->GetSceneObject()->SetLayer(11);
  DrawFrame();
  EXPECT_THAT(Pixel(10, 20), IsColor(kBlack));
}

TEST_F(CanvasTest, NestedMasksCutPicturesWithoutSquashingThem) {
  const auto outer = Add<RectMask>(AddRect(*canvas, {0, 0, 30, 64}));
  const auto inner = Add<RectMask>(AddRect(*outer, {0, 0, 64, 30}));
  // The masks overlap in 30 by 30, and each texel is 20 pixels wide. Were the picture squeezed
  // into the overlap, texels would be 10 wide, and the two colours below would change places.
  const auto image = AddImage(*inner, {0, 0, 60, 60});
  image->SetSprite(Framed());
  DrawFrame();
  EXPECT_THAT(Pixel(19, 19), IsColor(kRed));
  EXPECT_THAT(Pixel(29, 29), IsColor(kGreen));
  EXPECT_THAT(Pixel(30, 29), IsColor(kBlack));
  EXPECT_THAT(Pixel(29, 30), IsColor(kBlack));

  // Now the image lies wholly right of the outer mask, which ends at 30, so it needs no drawing.
  image->GetRectTransform().SetOffsets({40, 0}, {60, 20});
  DrawFrame();
  EXPECT_TRUE(image->GetRenderer().IsCulled());
  outer->SetEnabled(false);
  inner->SetEnabled(false);
  DrawFrame();
  EXPECT_THAT(Pixel(50, 10), IsColor(kGreen));
}

TEST_F(CanvasTest, ImagesAreSlicedTiledAndFilled) {
  const auto image = AddImage(*canvas, {0, 0, 62, 62});
  image->SetSprite(Framed());
  image->SetType(UIImage::Type::Sliced);
  DrawFrame();
  // The border keeps its 4 pixels while the middle stretches from 4 to 58.
  EXPECT_THAT(Pixel(3, 30), IsColor(kRed));
  EXPECT_THAT(Pixel(4, 57), IsColor(kGreen));

  image->SetSprite(Sprite::New(Framed()->GetTexture(), {.rect = {0, 0, 3, 3}, .pixelsPerUnit = 25}));
  image->SetType(UIImage::Type::Tiled);
  DrawFrame();
  // Tiles are 12 wide with green from 4 to 8. Pixels 17 and 29 are both at 5 within their tile,
  // and 61 is at 1 in the last, cut one.
  EXPECT_THAT(Pixel(17, 29), IsColor(kGreen));
  EXPECT_THAT(Pixel(61, 29), IsColor(kRed));

  using enum UIImage::FillMethod;
  using enum UIImage::FillOrigin;
  image->SetSprite(nullptr);
  image->SetType(UIImage::Type::Filled);
  // Of 62 pixels, 0.3 is 18.6, so the top fill ends at 43.4. The radial fill sweeps 108 degrees
  // clockwise from its origin: starting at the top, it ends 18 degrees below the right, between
  // the two points of its case.
  image->SetFillAmount(0.3f);
  const struct {
    UIImage::FillMethod method;
    UIImage::FillOrigin origin;
    Vector2Int in, out;
  } cases[] = {{Horizontal, Left, {17, 30}, {20, 30}},
               {Vertical, Top, {30, 45}, {30, 42}},
               {Radial, Top, {60, 24}, {60, 18}},
               {Radial, Left, {1, 60}, {1, 1}}};
  for (const auto& c : cases) {
    image->SetFillMethod(c.method);
    image->SetFillOrigin(c.origin);
    DrawFrame();
    EXPECT_THAT(Pixel(c.in.x, c.in.y), IsColor(kWhite)) << c.in.x;
    EXPECT_THAT(Pixel(c.out.x, c.out.y), IsColor(kBlack)) << c.in.x;
  }
}

TEST_F(CanvasTest, BatchesAcrossTheOrderUnlessThatWouldShowAndRestsWhenIdle) {
  const Handle<Texture> red = ImageTexture::New(SolidImage(1, 1, kRed));
  const Handle<Texture> green = ImageTexture::New(SolidImage(1, 1, kGreen));
  // An 8 by 8 board of red squares, each with a smaller green one on top. Textures alternate in
  // the hierarchy, but no square touches another cell's, so the reds can be drawn together before
  // the greens.
  for (int i = 0; i < 64; ++i) {
    const Vector2 corner(i % 8 * 8, i / 8 * 8);
    AddTextured(Rect::FromMinMax(corner, corner + 8.f), red);
    AddTextured(Rect::FromMinMax(corner + 2.f, corner + 6.f), green);
  }
  DrawFrame();
  EXPECT_EQ(canvas->BatchCount(), 2);
  EXPECT_THAT(Pixel(60, 60), IsColor(kGreen));

  // This red lies on a green square, and joining the first batch would hide it, so it needs a
  // third.
  AddTextured({3, 3, 2, 2}, red);
  DrawFrame();
  EXPECT_EQ(canvas->BatchCount(), 3);
  EXPECT_THAT(Pixel(4, 4), IsColor(kRed));

  const int64_t uploaded = Graphics::GetStatistics().uploadedBytes;
  RunFrames(3);
  // Frames without a change must send nothing to the graphics device.
  EXPECT_EQ(Graphics::GetStatistics().uploadedBytes, uploaded);
}

}  // namespace
}  // namespace Engine
