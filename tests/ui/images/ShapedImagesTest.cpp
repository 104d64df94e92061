/*
 * Draws images with holes, slanted edges, dissolves, blurs and switched materials on a 64 by 64
 * screen and compares single pixels. Make builds a component from a JSON template, AddShadedImage
 * gives a red image a material of its own, and ExpectRedOnly draws a frame before it reads its
 * points. The images fill the screen, so their local origin lies at pixel 32, 32 and offsets in
 * the templates count from there.
 */
#include "engine/scene/Template.h"
#include "support/PixelTest.h"
#include "support/UITest.h"
#include "ui/images/XUIBlurBg.h"
#include "ui/images/XUIDissolveFromPoint.h"
#include "ui/images/XUIHollowGraphic.h"
#include "ui/images/XUIHollowImage.h"
#include "ui/images/XUIImageMat.h"
#include "ui/images/XUIImageStateList.h"
#include "ui/images/XUIPolygonImage.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace XFrameWork;

class ShapedImages : public PixelTest {
 public:
  // From a template, over the whole screen.
  template <class T>
  Handle<T> Make(std::string_view components) {
    // Fields come from the template, so they are set before the component starts. The argument is
    // the inside of a JSON array and may hold several components; the polygon needs its collider
    // beside it.
    const std::string json =
        Concat(R"({"transform": {"$type": "RectTransform", "sizeDelta": [64, 64]}, "components": [)",
               components, "]}");
    return Template::Instantiate(*Template::Parse(json, "Test.prefab"), canvas->GetTransform())
        ->template GetComponent<T>();
  }
  Handle<UIImage> AddShadedImage(std::string_view shader) {
    const auto image = Make<UIImage>(R"({"$type": "UIImage", "color": [1, 0, 0, 1]})");
    image->SetMaterial(Material::New(Shader::Find(shader)));
    return image;
  }
  void ExpectRedOnly(std::vector<glm::ivec2> red, std::vector<glm::ivec2> black) {
    DrawFrame();
    for (glm::ivec2 at : red) EXPECT_THAT(Pixel(at.x, at.y), IsColor(kRed)) << at.x << ", " << at.y;
    for (glm::ivec2 at : black) EXPECT_THAT(Pixel(at.x, at.y), IsColor(kBlack)) << at.x << ", " << at.y;
  }

  Handle<Canvas> canvas = AddCanvas();
};

TEST_F(ShapedImages, TheBlurIsOneSoftSnapshotForEachEnabling) {
  const auto quad = AddQuad({0, 32, 32, 32}, kRed);
  const auto blur = Make<XUIBlurBg>(R"({"$type": "XUIBlurBg", "iteration": 2, "scaling": 2})");
  EXPECT_FALSE(blur->rawImage->IsEnabled());
  DrawFrame();
  // With the quad gone, any red in the next frame comes from the snapshot. The quad ended at x 32,
  // so about half remains there and some has spread to 35.
  quad->SetEnabled(false);
  DrawFrame();
  EXPECT_GT(Pixel(2, 61).r, 0.9f);
  EXPECT_NEAR(Pixel(32, 61).r, 0.5f, 0.1f);
  EXPECT_GT(Pixel(35, 61).r, 0.1f);
  EXPECT_LT(Pixel(2, 2).r, 0.05f);

  for (int iteration : {0, 1, 1000}) {
    const Handle<Texture> old = blur->rawImage->GetTexture();
    blur->SetEnabled(false);
    EXPECT_EQ(camera->rendered.Count(), 0);
    blur->iteration = iteration;
    // The colours alternate blue, green, blue, so a snapshot left from the previous round would
    // show. After it is taken the background turns black, which proves that the colour seen is the
    // stored one. The old texture must be gone by then.
    camera->backgroundColor = iteration % 2 ? kGreen : kBlue;
    blur->SetEnabled(true);
    DrawFrame();
    const Color taken = std::exchange(camera->backgroundColor, kBlack);
    DrawFrame();
    EXPECT_THAT(Pixel(2, 61), IsColor(taken));
    EXPECT_FALSE(old);
  }
}

TEST_F(ShapedImages, AHollowGraphicFramesItsTargetAndLetsTapsThrough) {
  const auto hollow = Make<XUIHollowGraphic>(R"({"$type": "XUIHollowGraphic", "color": [1, 0, 0, 1],
      "_targetBoundsMin": [0, 0, 0], "_targetBoundsMax": [99, 99, 0]})");
  // The hole runs from the centre to the upper right. It still takes taps here because no target
  // is set; with one, the tap at 15, 25 passes through.
  ExpectRedOnly({{20, 50}, {50, 20}}, {{50, 50}});
  EXPECT_TRUE(hollow->Raycast({50, 50}, nullptr));

  hollow->holderTarget = AddRect(*canvas, {10, 20, 10, 10});
  hollow->UpdateTargetBounds();
  ExpectRedOnly({{8, 25}, {22, 25}, {15, 18}, {15, 32}, {50, 50}}, {{11, 21}, {18, 28}});
  EXPECT_FALSE(hollow->Raycast({15, 25}, nullptr));
  EXPECT_TRUE(hollow->Raycast({25, 25}, nullptr));

  // These bounds lie outside the screen, so nothing is cut out, not even where the target stands.
  hollow->Setbounds(Bounds::FromSize({200, 0, 0}, Vector3(10)));
  ExpectRedOnly({{15, 25}, {62, 32}}, {});
}

TEST_F(ShapedImages, AHollowImageFollowsItsTarget) {
  const auto hollow = Add<XUIHollowImage>(AddShadedImage("XShader/UIHollow"));
  hollow->m_Canvas = canvas->GetTransform();
  hollow->m_Target = AddRect(*canvas, {10, 20, 10, 10});
  RunFrames();
  ExpectRedOnly({{8, 25}, {15, 32}}, {{15, 25}});
  // Without its target the image closes the hole instead of keeping the last one.
  DestroyNow(hollow->m_Target->GetSceneObject());
  ExpectRedOnly({{15, 25}}, {});
}

TEST_F(ShapedImages, APolygonIsHitButNotSeen) {
  const auto image = Make<XUIPolygonImage>(R"({"$type": "XUIPolygonImage"},
      {"$type": "PolygonCollider2D", "points": [[0, 0], [20, 0], [0, 20]]})");
  ExpectRedOnly({}, {{36, 36}});
  for (const Handle<Camera>& eventCamera : {Handle<Camera>(), camera}) {
    // In local terms 36, 36 is 4, 4, inside the triangle. 48, 48 is 16, 16, which lies within the
    // bounding box but beyond the slanted side, where x plus y is 20.
    EXPECT_TRUE(image->Raycast({36, 36}, eventCamera));
    EXPECT_FALSE(image->Raycast({48, 48}, eventCamera));
  }
}

TEST_F(ShapedImages, SkewMovesEachCorner) {
  // The upper left corner moves to x 32 and the lower right one too, which makes a parallelogram.
  // At height 54 its left side is at 27, so 10 is black; at height 10 its right side is at 37, so
  // 54 is black.
  Make<UIImage>(R"({"$type": "XUISkewImage", "color": [1, 0, 0, 1], "offsetLeftTop": [32, 0, 0],
      "offsetRightButtom": [-32, 0, 0]})");
  ExpectRedOnly({{6, 2}, {32, 32}, {57, 61}}, {{10, 54}, {54, 10}});
}

TEST_F(ShapedImages, ADissolveSpreadsFromTheTopLeft) {
  const auto dissolve = Add<XUIDissolveFromPoint>(AddShadedImage("XShader/UIDissolve"));
  ExpectRedOnly({{1, 62}, {62, 1}}, {});
  dissolve->SetThreshold(0.5f);
  // The point 20, 44 is about 28 from the upper left corner and has gone, while the corners beside
  // it, about 63 away, remain.
  ExpectRedOnly({{62, 1}, {1, 1}, {62, 62}}, {{1, 62}, {20, 44}});
  dissolve->SetThreshold(1.5f);
  ExpectRedOnly({}, {{62, 1}});
}

TEST_F(ShapedImages, AMaterialRunsOneTransitionAtATime) {
  const Handle<UIImage> image = AddShadedImage("XShader/UISlide");
  const Handle<Material> material = image->GetMaterial();
  Expose("object", image->GetSceneObject());
  Eval("mat = XFrameWork.XUIImageMat.Get(object) mat:OnSetFloatVlaue('_A', 3)");
  RunFrames();
  EXPECT_FALSE(material->HasProperty(""));

  Eval("mat:OnSkipVlaue(2) mat:OnSetLerpVlaue('_A', 10, 20, 0.4)");
  // Five frames bring the value halfway from 10 to 20. The next call replaces that transition, and
  // its duration of 0 puts the end value in with the next frame.
  RunFrames(5);
  EXPECT_NEAR(material->GetFloat("_A"), 15, 0.01f);
  Eval("mat:OnSetLerpVlaue('_A', 1, 7, 0)");
  RunFrames();
  EXPECT_EQ(material->GetFloat("_A"), 7);

  Image lowerHalfDark = SolidImage(1, 2, kWhite);
  lowerHalfDark.Set(0, 0, Color32(kBlack));
  material->SetTexture("_tex", ImageTexture::New(lowerHalfDark));
  ExpectRedOnly({{32, 60}}, {{32, 4}});
  Eval("mat:UpdateMove(0, 100)");
  RunSeconds(1);
  ExpectRedOnly({{32, 4}}, {});
  EXPECT_EQ(material->GetFloat("_A"), 7);

  image->GetComponent<XUIImageMat>()->materialArr = {nullptr, Material::DefaultSprite()};
  // Index 0 holds no material and leaves the current one in place, while 2 lies outside the list
  // and raises an error.
  Eval("mat:CutIndexMaterial(1) mat:CutIndexMaterial(0)");
  EXPECT_TRUE(image->GetMaterial() == Material::DefaultSprite());
  EXPECT_NE(ErrorOf("mat:CutIndexMaterial(2)"), "");
}

TEST_F(ShapedImages, AStateListShowsOnlyStatesThatItHas) {
  const Handle<UIImage> image = AddImage(*canvas, {0, 0, 8, 8});
  const auto states = Add<XUIImageStateList>(image);
  states->m_stateList = {Sprite::New(ImageTexture::White()), Sprite::New(ImageTexture::White())};
  states->m_state = 1;
  states->m_target = image;
  RunFrames();
  // A state outside the list is still recorded, but the sprite stays that of state 1. The two
  // sprites share a kind of texture, so the handles are compared and not the pixels.
  for (int outside : {-1, 2}) states->SetState(outside);
  EXPECT_EQ(states->m_state, 2);
  EXPECT_TRUE(image->GetSprite() == states->m_stateList[1]);

  const auto renderer = Spawn<SpriteRenderer>();
  states->m_target = renderer;
  states->SetState(0);
  EXPECT_TRUE(renderer->GetSprite() == states->m_stateList[0]);
}

}  // namespace
}  // namespace Testing
