/*
 * Checks full-screen effects, blurred or grey window backdrops and camera shots by drawing small
 * frames and reading pixels back. PostEffects points the static camera and size fields of
 * PostProcess at the fixture's own camera, then drives the host component from scripts or
 * directly. Backdrop adds a canvas on that camera and opens layers whose snapshot must leave out
 * the window they sit in. Several tests end by checking that borrowed state, such as the camera's
 * mask, the window's layer or the shared texture's storage, has been given back.
 */
#include "RenderTest.h"
#include "core/config/XAppVariant.h"
#include "engine/base/Files.h"
#include "engine/script/Convert.h"
#include "engine/ui/RectTransform.h"
#include "render/post/PostCameraShot.h"
#include "render/post/PostProcessBlurLayer.h"
#include "render/post/PostProcessSimpleLayer.h"

namespace {

using namespace Engine;
using namespace Testing;
using namespace XFrameWork;
using testing::ElementsAre;
using testing::HasSubstr;

// Pure red weighs about 0.3 in the usual luma sum, so this is what the Gray effect leaves of kRed.
constexpr Color kRedAsGray{0.3f, 0.3f, 0.3f};

// The left half of the scene is red, and the right half black.
class PostEffects : public RenderTest {
 public:
  // Post, group and object are script globals, so later Eval calls in a test can use them without
  // setting them up again.
  PostEffects() {
    PostProcess::SceneCamera = camera;
    PostProcess::PostWidth = PostProcess::PostHeight = kSide;
    Expose("object", camera->GetSceneObject());
    Eval("Post, group = XFrameWork.PostProcess, XFrameWork.PostProcessValueGroup.New()");
  }
  // Only a blur leaves x = 31, one step left of the edge at 32, about half red; the tolerance of
  // 0.3 allows for its exact spread. Far from the edge the colours must stay pure.
  void ExpectSoftEdge() {
    EXPECT_THAT(Pixel(4, 32), IsColor(kRed));
    EXPECT_THAT(Pixel(31, 32), IsColor({0.5f, 0, 0}, 0.3f));
    EXPECT_THAT(Pixel(60, 32), IsColor(kBlack));
  }

  Handle<MeshRenderer> scene = AddQuad({0, 0, 32, kSide}, kRed, 5);
};

// A frame drawn at once is still plain red, because the effect waits out its delay. The blur must
// then replace the grey and not stack on it: ExpectSoftEdge wants full red at x = 4.
TEST_F(PostEffects, AnEffectShowsAfterTheDelayAndTheLastOneWins) {
  Eval("Post.Get(object):ShowEffectSimple('Gray', group)");
  DrawFrame();
  EXPECT_THAT(Pixel(4, 32), IsColor(kRed));
  RunSeconds(0.1f);
  DrawFrame();
  EXPECT_THAT(Pixel(4, 32), IsColor(kRedAsGray));
  EXPECT_THAT(ErrorOf("Post.Get(object):ShowEffectBlur('Gray', group)"), HasSubstr("no blur"));

  Eval("group:AddValue('blurZoom', 0, 2.5) Post.Get(object):ShowEffectBlur('AverageBlur', group)");
  RunSeconds(0.1f);
  DrawFrame();
  ExpectSoftEdge();
  // Switching the component off and on drops the running effect, so the hard edge returns and x =
  // 31 is full red again.
  Eval("Post.Get(object).enabled = false Post.Get(object).enabled = true");
  DrawFrame();
  EXPECT_THAT(Pixel(31, 32), IsColor(kRed));
}

TEST_F(PostEffects, ValuesFadeInAndOutAndTheCallbackMayDestroyTheHost) {
  // The group's value is zeroed after the call, yet full grey is still expected, so a running
  // effect must not follow later changes to its group. When the fades end, the callback shows the
  // effect again without fades, and the callback of that one hides it, which removes the component
  // while its own callback is running.
  Eval(R"(Post.PostDelayTime = 0
          group:AddValue('_Intensity', 2, 1)
          local function hide() Post.Get(object):HidePostEffect('Gray') end
          Post.Get(object):ShowEffectSimple('Gray', group, 0.2, 0.2, function()
            Post.Get(object):ShowEffectSimple('Gray', group, 0, 0, hide)
          end)
          group.values._Intensity.value = 0)");
  DrawFrame();
  EXPECT_GT(Pixel(4, 32).r, 0.8f);
  RunFrames(8);
  DrawFrame();
  EXPECT_THAT(Pixel(4, 32), IsColor(kRedAsGray));
  // Seven frames on, the fade out is nearly over and red is back above 0.9; the last three let
  // both callbacks run.
  RunFrames(7);
  DrawFrame();
  EXPECT_GT(Pixel(4, 32).r, 0.9f);
  RunFrames(3);
  EXPECT_FALSE(camera->GetComponent<PostProcess>());
}

TEST_F(PostEffects, BadValuesAndKeysAreReported) {
  // Type 3 wants a colour. AddValue takes the x, y, z, w table without complaint, and the error
  // comes only when the effect is shown. The key counts as used, so adding it again fails even
  // with another type.
  Eval("group:AddValue('_Tint', 3, {x = 1, y = 1, z = 1, w = 1})");
  EXPECT_THAT(ErrorOf("group:AddValue('_Tint', 2, 1)"), HasSubstr("already"));
  EXPECT_THAT(ErrorOf("Post.Get(object):ShowEffectSimple('Gray', group)"), HasSubstr("must be a colour"));
  // A shader that can't be found is reported while the script carries on, whereas a blur zoom out
  // of range throws to the caller.
  Eval("Post.Get(object):ShowEffectSimple('Nope', group, 0, 0, error)");
  EXPECT_THAT(TakeErrors(), testing::Contains(FromScript("shader lost | Hidden/Custom/PostProcess/Nope")));
  EXPECT_THROW(PostProcess::GetBlurTexture(PostCameraType::Scene, {.blurZoom = 65}), RangeError);
  EXPECT_EQ(Eval("local t = XFrameWork.PostUtility.NewTempRT('') return t.name, t.width"), "undefined 1080");
}

TEST_F(PostEffects, TheSharedTextureCountsItsUsersAndNarrowingDoesNotNest) {
  // Both calls hand out one texture and count as two users, so the first release must keep the
  // storage and the second frees it.
  const auto first = PostProcess::GetSimpleTexture(PostCameraType::Scene, "Gray");
  EXPECT_EQ(PostProcess::GetBlurTexture(PostCameraType::Scene, {}), first);
  PostProcess::ReleaseRenderTexture();
  EXPECT_TRUE(first->HasStorage());
  PostProcess::ReleaseRenderTexture();
  EXPECT_FALSE(first->HasStorage());

  // The second narrowing, to 1, has no effect while the first is in force: the mask stays 6, which
  // is layers 1 and 2. One OnPostRTRender is then enough to bring back -1, every layer.
  Eval("Post.UICamera = Post.SceneCamera Post.OnPreRTRender(0, 6, false) Post.OnPreRTRender(0, 1, false)");
  EXPECT_EQ(camera->cullingMask, 6);
  Eval("Post.OnPostRTRender(0, false)");
  EXPECT_EQ(camera->cullingMask, -1);
}

// A window on the camera, with a blue panel along the top.
class Backdrop : public PostEffects {
 public:
  // The panel covers the top tenth, from about y = 57.6 of 64, so (4, 62) reads blue unless a
  // layer hides it.
  Backdrop() {
    window->SetRenderMode(Canvas::RenderMode::Camera);
    window->SetCamera(camera);
    window->SetPlaneDistance(5);
    const auto panel = Spawn<UIImage>("Panel", window->GetTransform());
    panel->SetColor(kBlue);
    Stretch(*panel, {0, 0.9f});
    PostProcess::NotchAnchorMax = {1, 1};
    RunFrames();
  }
  static void Stretch(const Component& graphic, Vector2 from) {
    graphic.GetComponent<RectTransform>()->SetAnchors(from, {1, 1});
    graphic.GetComponent<RectTransform>()->SetSizeDelta({0, 0});
  }
  // The graphic starts in the upper right quarter, but the tests read x = 4, so the layer has to
  // spread it over the whole picture. A sprite is no Graphic and skips the anchors.
  template <class Layer, class Shown>
  Handle<Layer> Open(const std::function<void(Layer&)>& configure = [](Layer&) {}) {
    const auto shown = Spawn<Shown>("Backdrop", window->GetTransform());
    if constexpr (std::is_base_of_v<Graphic, Shown>) Stretch(*shown, {0.5f, 0.5f});
    // Fields are set inside AddComponent because the snapshot is taken during that call: with a
    // blurZoom of 1000 the error is there as soon as Open returns.
    return shown->GetSceneObject()->template AddComponent<Layer>([&](Layer& layer) {
      layer.cameraType = PostCameraType::Scene;
      layer.layerColor = kWhite;
      layer.fadeTime = 0;
      configure(layer);
    });
  }

  Handle<Canvas> window = Spawn<Canvas>();
};

TEST_F(Backdrop, BlursTheSceneWithoutItsWindowAndKeepsUpForAWhile) {
  Open<PostProcessBlurLayer, RawImage>();
  DrawFrame();
  ExpectSoftEdge();
  EXPECT_THAT(Pixel(4, 62), IsColor(kRed));
  EXPECT_EQ(window->GetSceneObject()->Layer(), 0);

  const Graphics::Statistics before = Graphics::GetStatistics();
  // Green reaches the backdrop, but white, set 1.1 seconds later, does not: the layer refreshes
  // for a limited time and then keeps its last picture. The unchanged counters show that
  // refreshing reuses its textures and programs.
  scene->SharedMaterial()->SetMainColor(kGreen);
  RunSeconds(1.1f);
  scene->SharedMaterial()->SetMainColor(kWhite);
  RunFrames(5);
  DrawFrame();
  EXPECT_THAT(Pixel(4, 62), IsColor(kGreen));
  EXPECT_EQ(Graphics::GetStatistics().texturesMade, before.texturesMade);
  EXPECT_EQ(Graphics::GetStatistics().programsCompiled, before.programsCompiled);
}

TEST_F(Backdrop, AnImageFadesInAFilteredCopy) {
  Open<PostProcessSimpleLayer, UIImage>([](auto& layer) { layer.fadeTime = 0.3f; });
  DrawFrame();
  EXPECT_GT(Pixel(4, 32).r, 0.8f);
  RunSeconds(0.3f);
  DrawFrame();
  EXPECT_THAT(Pixel(4, 62), IsColor(kRedAsGray));
}

TEST_F(Backdrop, ASpriteKeepsItsDesignedScaleThroughResets) {
  PostProcess::PostScale = 2;
  const auto layer =
      Open<PostProcessBlurLayer, SpriteRenderer>([](auto& added) { added.delayShowTime = 0.1f; });
  // With PostScale at 2 the designed 6 becomes 3. The second reset must start from 6 again, as
  // halving the 3 would give 1.5.
  layer->GetTransform()->SetLocalScale(Vector3(6));
  for (int reset = 0; reset < 2; ++reset) {
    layer->ResetLayer();
    EXPECT_FALSE(layer->GetComponent<SpriteRenderer>()->IsEnabled());
    RunSeconds(0.2f);
    EXPECT_EQ(layer->GetTransform()->LocalScale(), Vector3(3));
  }
}

TEST_F(Backdrop, AFailedSnapshotPutsTheWindowAndTheCameraBack) {
  Open<PostProcessBlurLayer, RawImage>([](auto& layer) { layer.blurZoom = 1000; });
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("blurZoom")));
  EXPECT_EQ(window->GetSceneObject()->Layer(), 0);
  EXPECT_EQ(camera->cullingMask, -1);
}

TEST_F(Backdrop, ShowingAndHidingLeavesNothingBehind) {
  Graphics::SetDrawsFrames(false);
  const auto showAndHide = [&](int times) {
    for (int i = 0; i < times; ++i) {
      DestroyNow(Open<PostProcessBlurLayer, RawImage>()->GetSceneObject());
      const auto host = PostProcess::Get(*camera->GetSceneObject());
      host->ShowEffectBlur("AverageBlur", {}, 1);
      // Hidden before a single frame has run, so the one-second fade is cut off at its start.
      host->HidePostEffect("AverageBlur");
      RunFrames();
    }
    RunFrames(2);
    return std::pair(Asset::All().size(), Graphics::GetStatistics().texturesMade);
  };
  // Two rounds create whatever is made once and then kept; after them a thousand more must leave
  // both counts as they are.
  const auto settled = showAndHide(2);
  EXPECT_EQ(showAndHide(1000), settled);
}

TEST_F(PostEffects, ACameraShotIsShownOrSavedAndAFailedSaveGivesNoPath) {
  PostCameraShot effect("Shot", PostProcess::Get(*camera->GetSceneObject()));
  ASSERT_TRUE(effect.OnEnable());
  effect.camerashotBehaviour->camerashotParam.blurDownRate = 0.1f;
  PostCameraShotVar& shot = effect.camerashotBehaviour->camerashotVar;
  Eval("function Done(path) result = path or 'none' end");
  shot.shotDoneFunc = Lua().Globals().GetFunction("Done");
  shot.shotCamera = camera;
  shot.shotImageParent = SceneObject::New();
  // Without a file path the shot goes to the image and the callback gets nil, which Done turns
  // into 'none'. The size is 0.1 of 1080 by 1920.
  effect.OnPostRendered();
  EXPECT_EQ(Eval("return result"), "none");
  EXPECT_TRUE(shot.shotImage->IsEnabled());
  EXPECT_EQ(shot.shotImage->GetTexture()->Size(), Vector2(108, 192));

  shot.shotFilePath = "shots/a.png";
  effect.OnPostRendered();
  const std::string path = XAppVariant::AppDocumentPath() + shot.shotFilePath;
  ASSERT_EQ(Eval("return result"), path);
  const Image saved = Image::Decode(ReadFile(path));
  EXPECT_THAT(saved.Get(5, 90).ToColor(), IsColor(kRed));
  // In a picture 108 wide the red ends at 54, so x = 56 is just past the edge and has only what
  // the blur carries over.
  EXPECT_THAT(saved.Get(56, 90).ToColor(), IsColor({0.25f, 0, 0}, 0.15f));

  // The previous save left a.png as a plain file, so it can't act as a folder and this save has to
  // fail.
  shot.shotFilePath = "shots/a.png/b.png";
  effect.OnPostRendered();
  EXPECT_EQ(Eval("return result"), "none");
  EXPECT_FALSE(TakeErrors().empty());
  effect.OnDisable();
  EXPECT_FALSE(shot.shotImage->IsEnabled());
}

}  // namespace
