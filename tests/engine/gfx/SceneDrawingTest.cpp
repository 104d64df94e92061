/*
 * Checks what a camera makes of the objects in a scene: which are drawn, in what order, with which
 * material and where. The tests build a scene from quads and sprites placed in the picture's own
 * 64 x 64 coordinates, draw it, and compare single pixels chosen where the possible outcomes
 * differ. Many then change one setting and draw again, which also shows that nothing stale is kept
 * between frames. Overlay drawing, fog, debug lines and unusable values are covered at the end.
 */
#include "engine/gfx/DebugDraw.h"
#include "engine/gfx/RenderSettings.h"
#include "engine/host/Platform.h"
#include "support/PixelTest.h"

namespace {

using namespace Engine;
using namespace Testing;

using SceneDrawingTest = PixelTest;

constexpr Rect kAll{0, 0, 64, 64};

// A running total, so a test compares it before and after a frame.
int64_t Draws() { return Graphics::GetStatistics().draws; }

TEST_F(SceneDrawingTest, OpaqueThingsHideWhatIsBehindAndSpritesBlendOverThem) {
  camera->backgroundColor = kBlue;
  AddQuad({0, 0, 32, 32}, kRed, 1);
  AddQuad({16, 0, 32, 32}, kGreen, 5);
  // At depth 3 the sprite lies between the quads: the red one at 1 hides it, while over the green
  // one at 5 it blends to (0.5, 1, 0.5).
  AddSprite({0, 16, 64, 32}, kWhite.WithAlpha(0.5f), 3);
  DrawFrame();
  EXPECT_THAT(Pixel(20, 5), IsColor(kRed));
  EXPECT_THAT(Pixel(20, 20), IsColor(kRed));
  EXPECT_THAT(Pixel(40, 20), IsColor({0.5f, 1, 0.5f}));
  EXPECT_THAT(Pixel(5, 60), IsColor(kBlue));
}

TEST_F(SceneDrawingTest, TransparentThingsSortByLayerThenOrderThenDistance) {
  const auto red = AddSprite({0, 0, 64, 40}, kRed, 0), green = AddSprite(kAll, kGreen, 1);
  const auto front = [&] { return DrawFrame(), Pixel(8, 8); };
  EXPECT_THAT(front(), IsColor(kRed));
  camera->transparencySortMode = Camera::SortMode::CustomAxis;
  // The centres lie at y 20 and 32, which give -20 and -32 along this axis. The lower value counts
  // as nearer, so green comes to the front.
  camera->transparencySortAxis = -kUp;
  EXPECT_THAT(front(), IsColor(kGreen));
  green->sortingOrder = -1;
  EXPECT_THAT(front(), IsColor(kRed));
  green->SetSortingLayerName("Background");
  // The layer is compared before the order, so even the largest order does not bring red back to
  // the front.
  red->sortingOrder = INT32_MAX;
  EXPECT_THAT(front(), IsColor(kGreen));
}

TEST_F(SceneDrawingTest, SpritesShowTheirRectangleUprightAndFlipAboutThePivot) {
  Image image = SolidImage(4, 2, kBlue);
  image.Set(2, 1, Color32(kRed));
  const auto texture = ImageTexture::New(image);
  texture->filterMode = FilterMode::Point;
  const auto renderer = Spawn<SpriteRenderer>();
  // Takes the right half of the image with the pivot at its lower left corner. At 0.1 pixels per
  // unit each texel is 10 units wide, so the sprite spans 32 to 52 both ways and the red texel is
  // its upper left one.
  renderer->SetSprite(Sprite::New(texture, {{2, 0, 2, 2}, {0, 0}, 0.1f}));
  renderer->GetTransform()->SetPosition({32, 32, 0});
  DrawFrame();
  EXPECT_THAT(Pixel(35, 48), IsColor(kRed));
  EXPECT_THAT(Pixel(48, 48), IsColor(kBlue));

  renderer->flipX = true;
  // Changed after the texture was drawn once, so the next frame has to upload it again.
  texture->SetPixel(2, 1, kGreen);
  DrawFrame();
  // Flipped about its left edge, the sprite now spans 12 to 32, and the place it covered before is
  // empty.
  EXPECT_THAT(Pixel(28, 48), IsColor(kGreen));
  EXPECT_THAT(Pixel(35, 48), IsColor(kBlack));
}

TEST_F(SceneDrawingTest, NeighboursShareADrawAndWhatIsNotSeenTakesNone) {
  // Every 80 sprites share a row and wrap around its 64 columns, so the rows up to 61 are filled.
  // Sprite 4927 is the one at (63, 61).
  for (int i = 0; i < 5000; ++i) AddSprite({float(i % 64), float(i / 80), 1, 1}, kRed);
  // Three quads that must cost no draw: one outside the picture, one on a layer the mask leaves
  // out, and one disabled.
  AddQuad({100, 0, 10, 10}, kGreen);
  AddQuad(kAll, kGreen)->GetSceneObject()->SetLayer(31);
  AddQuad(kAll, kGreen)->SetEnabled(false);
  camera->cullingMask = 1;
  const int64_t before = Draws();
  DrawFrame();
  EXPECT_EQ(Draws() - before, 1);
  EXPECT_THAT(Pixel(63, 61), IsColor(kRed));
}

TEST_F(SceneDrawingTest, BlocksAndOwnMaterialsChangeOneRendererOnly) {
  const auto left = AddSprite({0, 0, 20, 64}, kWhite), middle = AddSprite({20, 0, 20, 64}, kWhite);
  AddSprite({40, 0, 20, 64}, kWhite);
  Expose("left", left);
  Expose("middle", middle);
  // The block is changed after it was handed over, yet the middle sprite stays red, so the
  // renderer keeps the values of that moment. Reading left.material gives that renderer its own
  // instance, which also becomes its shared material, and the third sprite stays white.
  EXPECT_EQ(Eval(R"(local block = Engine.PropertyBlock.New()
                    block:SetColor(Engine.Shader.PropertyToID("_Color"), {r = 1, g = 0, b = 0, a = 1})
                    middle:SetPropertyBlock(block)
                    block:SetColor("_Color", {r = 0, g = 0, b = 1, a = 1})
                    left.material.color = {r = 0, g = 1, b = 0, a = 1}
                    return left.material == left.sharedMaterial, left.material.name)"),
            "true Sprite (Instance)");
  DrawFrame();
  EXPECT_THAT(Pixel(10, 8), IsColor(kGreen));
  EXPECT_THAT(Pixel(30, 8), IsColor(kRed));
  EXPECT_THAT(Pixel(50, 8), IsColor(kWhite));
}

TEST_F(SceneDrawingTest, MeshesCullBackFacesEvenWhenMirroredAndTakeCovers) {
  AddQuad({0, 0, 20, 64}, kRed)->GetTransform()->SetLocalEulerAngles({0, 180, 0});
  // A negative scale reverses the winding of the triangles. The quad still faces the camera and
  // must not be culled like the turned one.
  AddQuad({20, 0, 20, 64}, kRed)->GetTransform()->SetLocalScale({-20, 64, 1});
  const auto covered = AddQuad({40, 0, 20, 64}, kRed);
  const auto cover = Material::DefaultSprite()->Copy();
  cover->SetMainColor(kBlue.WithAlpha(0.5f));
  // The second material draws the same quad again over the first: half blue over red.
  covered->SetSharedMaterials({covered->SharedMaterial(), cover});
  DrawFrame();
  EXPECT_THAT(Pixel(10, 8), IsColor(kBlack));
  EXPECT_THAT(Pixel(30, 8), IsColor(kRed));
  EXPECT_THAT(Pixel(50, 8), IsColor({0.5f, 0, 0.5f}));

  // In a cube of size 1 each face lies 0.5 from the centre, so this holds only if the normals
  // point outwards.
  for (const Vertex& vertex : Mesh::Cube()->Vertices())
    EXPECT_FLOAT_EQ(glm::dot(vertex.normal, vertex.position), 0.5f);
}

TEST_F(SceneDrawingTest, APerspectiveCameraDrawsWhereItsProjectionSays) {
  camera->orthographic = false;
  camera->viewport = {0.5f, 0, 0.5f, 1};
  camera->backgroundColor = kBlue;
  camera->GetTransform()->SetPosition({0, 20, -20});
  camera->GetTransform()->LookAt({});
  const Vector3 place(3, 0, 6);
  MeshRenderer::NewObject(Mesh::Cube())->GetTransform()->SetPosition(place);
  DrawFrame();

  const Vector3 point = camera->WorldToScreenPoint(place);
  // The viewport is the right half, with its centre at (48, 32). The cube lies to the right of the
  // point looked at and behind it, so it appears right of and above that centre.
  EXPECT_GT(point.x, 48);
  EXPECT_GT(point.y, 32);
  EXPECT_THAT(Pixel(ToInt(point.x), ToInt(point.y)), IsColor(kWhite));
  EXPECT_THAT(Pixel(40, 5), IsColor(kBlue));
  // Left of the viewport nothing is cleared to blue.
  EXPECT_THAT(Pixel(20, 5), IsColor(kBlack));
  EXPECT_LT(glm::distance(camera->ScreenToWorldPoint(point), place), 1e-3f);
  const Ray ray = camera->ScreenPointToRay(point);
  EXPECT_LT(glm::distance(ray.PointAt(glm::distance(ray.origin, place)), place), 1e-3f);
}

TEST_F(SceneDrawingTest, TwoCamerasDrawIntoOneTextureOnDemand) {
  AddQuad(kAll, kRed, -5);
  AddQuad({0, 0, 32, 64}, kGreen, 5)->GetSceneObject()->SetLayer(5);
  camera->cullingMask = 1;
  camera->targetTexture = RenderTexture::GetTemporary(16, 16);
  const auto above = Spawn<Camera>();
  above->CopyFrom(*camera);
  // Disabled, the camera draws only when Render is called. The copied settings include the target
  // texture, so both draw into the same one.
  above->SetEnabled(false);
  above->cullingMask = 1 << 5;
  // Keeps the red of the first camera but drops its depth. Otherwise the red quad at -5 would hide
  // the green one at 5.
  above->clearMode = Camera::ClearMode::DepthOnly;

  camera->Render();
  above->Render();
  const Image picture = camera->targetTexture->ReadPixels();
  EXPECT_THAT(picture.Get(2, 8).ToColor(), IsColor(kGreen));
  EXPECT_THAT(picture.Get(12, 8).ToColor(), IsColor(kRed));
  EXPECT_FALSE(Graphics::ActiveTarget());
}

TEST_F(SceneDrawingTest, TheOverlayIsInPixelsAndNothingOfTheLastFrameStays) {
  struct Badge : DrawSource {
    Badge() { StartDrawing(Stage::Overlay); }
    void Collect(DrawList& list) override {
      // The overlay counts in pixels and lies over the scene, even over the quad at -9.
      list.AddMesh({Material::DefaultSprite().Get()}, *Mesh::Quad(), 0, TRS({8, 56, 0}, {}, Vector3(8)));
    }
  };
  AddQuad(kAll, kRed, -9);
  {
    // The badge lives for this one frame. With the camera disabled too, the next frame must come
    // out black.
    const Badge badge;
    DrawFrame();
  }
  EXPECT_THAT(Pixel(8, 56), IsColor(kWhite));
  EXPECT_THAT(Pixel(8, 8), IsColor(kRed));
  camera->SetEnabled(false);
  DrawFrame();
  EXPECT_THAT(Pixel(8, 56), IsColor(kBlack));
}

TEST_F(SceneDrawingTest, SceneFogThickensWithDistance) {
  AddQuad(kAll, kRed, 90);
  Eval(R"(local s = Engine.RenderSettings
          s.fog, s.fogMode, s.fogEndDistance, s.fogColor = true, Engine.FogMode.Linear, 200, {r = 0, g = 0, b = 1})");
  DrawFrame();
  // An even mix means that the quad counts as halfway between the fog's start and its end at 200.
  EXPECT_THAT(Pixel(32, 32), IsColor({0.5f, 0, 0.5f}));
}

TEST_F(SceneDrawingTest, DebugLinesShowInTheEditorForTheirTime) {
  // Drawn before the platform is the editor, so this line never shows although it would last a
  // second.
  DebugDraw::Line({0, 10.5f, 0}, {64, 10.5f, 0}, kBlue, 1);
  SetPlatform(Platform::Editor);
  DebugDraw::Line({0, 20.5f, 0}, {64, 20.5f, 0}, kRed, 0.1f);
  // Without a time the box lasts a single frame. Its lower edge is at 40.5 - 10 = 30.5, the middle
  // of pixel row 30.
  DebugDraw::WireBox({32, 40.5f, 0}, {20, 20, 2}, kGreen);
  DrawFrame();
  EXPECT_THAT(Pixel(32, 10), IsColor(kBlack));
  EXPECT_THAT(Pixel(32, 30), IsColor(kGreen));
  DrawFrame();
  EXPECT_THAT(Pixel(32, 20), IsColor(kRed));
  EXPECT_THAT(Pixel(32, 30), IsColor(kBlack));
  RunSeconds(0.1f);
  DrawFrame();
  EXPECT_THAT(Pixel(32, 20), IsColor(kBlack));
}

TEST_F(SceneDrawingTest, DestroyedAssetsAndSenselessValuesDrawNothingAndDoNoHarm) {
  DestroyNow(AddQuad(kAll, kRed)->SharedMaterial());
  const auto sprite = AddSprite(kAll, kRed);
  DestroyNow(sprite->GetSprite()->GetTexture());
  AddSprite(kAll, kRed)->GetTransform()->SetLocalPosition(Vector3(std::nanf("")));
  // Leaves the mesh with one vertex, too few for its triangles.
  AddQuad(kAll, kRed)->GetOwnMesh()->SetPositions({{0, 0, 0}});
  DrawFrame();
  EXPECT_THAT(Pixel(8, 8), IsColor(kBlack));

  // The default sprite material has to recover from the loss of its shader, as the green sprite
  // below is drawn with it.
  DestroyNow(Material::DefaultSprite()->GetShader());
  AddSprite(kAll, kGreen);
  DrawFrame();
  EXPECT_THAT(Pixel(8, 8), IsColor(kGreen));

  // A view without any extent, and then a viewport that is not a number. No pixel is read, as it
  // is enough that both frames finish.
  camera->orthographicSize = camera->nearClip = camera->farClip = 0;
  DrawFrame();
  camera->viewport.width = std::nanf("");
  DrawFrame();
}

}  // namespace
