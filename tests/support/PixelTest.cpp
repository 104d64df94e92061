/*
 * Sets up a small screen and a camera whose units match its pixels, so a test can give areas in
 * pixels and read colours back at the same coordinates. AddSprite and AddQuad place a unit square
 * and stretch it over an area. DrawFrame runs a frame and keeps the captured image, which Pixel
 * then reads until the next capture.
 */
#include "support/PixelTest.h"

#include "engine/base/Files.h"
#include "engine/host/Screen.h"

namespace Testing {

using namespace Engine;

namespace {

// The square is centred on its position. An area from (10, 20) to (30, 60) gives position (20, 40)
// and scale (20, 40).
void Cover(const Handle<Transform>& unitSquare, Rect area, float z) {
  unitSquare->SetLocalPosition({area.Center(), z});
  unitSquare->SetLocalScale({area.Size(), 1});
}

MATCHER_P2(IsNearColor, expected, tolerance, "is near " + expected.ToString()) {
  const Vector3 difference = glm::abs((arg - expected).ToVector());
  return std::max({difference.x, difference.y, difference.z}) <= tolerance;
}

}  // namespace

PixelTest::PixelTest() {
  Graphics::SetDrawsFrames(true);
  Screen::SetResolution(kSide, kSide, false);
  camera = Spawn<Camera>("Camera");
  camera->GetSceneObject()->SetTag("MainCamera");
  camera->GetTransform()->SetLocalPosition({kSide / 2, kSide / 2, -10});
  camera->orthographic = true;
  // The orthographic size is half the height in view: 32 units up and 32 down fill the 64 pixels.
  camera->orthographicSize = kSide / 2;
}

const Image& PixelTest::DrawFrame() {
  RunFrames();
  mFrame = Graphics::CaptureScreen();
  if (const char* folder = std::getenv("TOLVO_CAPTURES")) {
    const char* test = testing::UnitTest::GetInstance()->current_test_info()->name();
    // The counter keeps several frames of one test apart, as in NAME-1.png and NAME-2.png.
    ReplaceFile(Concat(folder, '/', test, '-', ++mFramesDrawn, ".png"), mFrame.EncodePng());
  }
  return mFrame;
}

Image PixelTest::SolidImage(int width, int height, Color color) {
  Image image(width, height);
  for (int i = 0; i < width * height; ++i) image.Set(i % width, i / width, Color32(color));
  return image;
}

Handle<SpriteRenderer> PixelTest::AddSprite(Rect area, Color color, float z) {
  const auto renderer = Spawn<SpriteRenderer>("Sprite");
  // One pixel at one pixel per unit makes a sprite of one unit, which Cover needs for scale to
  // equal size.
  renderer->SetSprite(Sprite::New(ImageTexture::White(), {.rect = {0, 0, 1, 1}, .pixelsPerUnit = 1}));
  renderer->color = color;
  Cover(renderer->GetTransform(), area, z);
  return renderer;
}

Handle<MeshRenderer> PixelTest::AddQuad(Rect area, Color color, float z) {
  const auto renderer = MeshRenderer::NewObject(Mesh::Quad())->GetComponent<MeshRenderer>();
  renderer->GetMaterial()->SetMainColor(color);
  Cover(renderer->GetTransform(), area, z);
  return renderer;
}

testing::Matcher<Color> IsColor(Color expected, float tolerance) { return IsNearColor(expected, tolerance); }

}  // namespace Testing
