/*
 * Draws small scenes with screen effects, scene settings and toon materials and reads single
 * pixels back to see that each effect lands where its numbers say. Most tests stand on a flat
 * ground under a camera that looks down, so a pixel can be checked against a place on the ground.
 * A test changes a setting, from C++ or through a script that knows the exposed objects, draws a
 * frame and compares colours. Some effects act a frame later or run over time, so the number of
 * frames before a pixel is read matters.
 */
#include "RenderTest.h"
#include "engine/gfx/Light.h"
#include "engine/gfx/RenderSettings.h"
#include "engine/scene/Template.h"
#include "render/fog/XToonFogSetting.h"
#include "render/post/ShadowProjector.h"
#include "render/settings/XEnvironmentSetting.h"
#include "render/settings/XRenderPipelineController.h"
#include "render/settings/XSceneLightMaskSetting.h"
#include "render/settings/XSceneLightObject.h"
#include "render/settings/XSceneMaterialBatchSetting.h"
#include "render/settings/XSprite3DSetting.h"
#include "render/toon/XToonPropertySetting.h"
#include "render/toon/XToonShaderSetting.h"

namespace {

using namespace Engine;
using namespace Testing;
using namespace XFrameWork;

// Looks straight down on a green ground that is a sprite, as the map is. A pixel's x and y are its x and z.
class OverGround : public RenderTest {
 public:
  // The ground is tied to the table before the table turns, so the quarter turn lays the ground
  // flat along with it.
  OverGround() {
    InstallDefaultPipeline();
    camera->GetTransform()->SetPosition({32, 50, 32});
    camera->GetTransform()->SetEulerAngles({90, 0, 0});
    const Handle<Transform> table = SceneObject::New()->GetTransform();
    AddSprite({0, 0, kSide, kSide}, kGreen)->GetTransform()->SetParent(table);
    table->SetEulerAngles({90, 0, 0});
    Expose("manager", manager);
  }
};

class FogOfWar : public OverGround {
 public:
  // Four pixels of the mask to a unit, and the ground's origin is not the mask's.
  static Handle<XToonFogSetting> NewFog() {
    return SceneObject::New()->AddComponent<XToonFogSetting>([](XToonFogSetting& setting) {
      setting.autoMaskTextureSize = 512;
      setting.fogSize = 128;
      setting.fogStartX = 20;
      setting.fogStartY = 10;
      setting.mainColor = kBlue;
    });
  }
  // The mask is painted at the end of a frame, and so shows in the next.
  void DrawMaskAndFrame() {
    RunFrames();
    DrawFrame();
  }

  // Initialised after the base's constructor, so the default pipeline is installed before the
  // setting comes into being.
  Handle<XToonFogSetting> fog = NewFog();
};

TEST_F(FogOfWar, OpensAndClosesWhereItIsTold) {
  Expose("fog", fog);
  // Points are places on the ground, not in the mask. (16, 24) is 8 from the first centre, between
  // the radius of 4 that the second call closes again and the 12 that the first opens. The weak
  // circle of 0.2 covers it too and does not take the opening back. (26, 26) is 14.1 away, outside
  // the circle though inside the square around it.
  Eval(R"(fog:SetMaskCircle({x = 16, y = 16}, 12)
          fog:SetMaskCircle({x = 16, y = 16}, 4, 1, true)
          fog:SetMaskCircle({x = 16, y = 25}, 4, 0.2)
          fog:SetMaskRange({{x = 60, y = 60}, {x = 40, y = 40}})
          fog:SetMaskRange({{x = 4, y = 40}, {x = 24, y = 40}, {x = 20, y = 60}, {x = 8, y = 60}}, 0.5)
          fog:SetMaskRange({{x = 40, y = 0}, {x = 60, y = 0}, {x = 50, y = 30}}))");
  DrawMaskAndFrame();
  EXPECT_THAT(Pixel(16, 24), IsColor(kGreen));
  EXPECT_THAT(Pixel(16, 16), IsColor(kBlue));
  EXPECT_THAT(Pixel(26, 26), IsColor(kBlue));
  // Two points are opposite corners, here with the far one first. Four outline a shape, opened to
  // 0.5 and so half green, half blue. Three open nothing: (50, 10) lies inside the triangle and is
  // still blue.
  EXPECT_THAT(Pixel(50, 50), IsColor(kGreen));
  EXPECT_THAT(Pixel(14, 50), IsColor({0, 0.5f, 0.5f}));
  EXPECT_THAT(Pixel(50, 10), IsColor(kBlue));

  Eval("fog:ClearMaskAll()");
  DrawMaskAndFrame();
  EXPECT_THAT(Pixel(50, 50), IsColor(kBlue));
  fog->SetEnabled(false);
  DrawFrame();
  EXPECT_THAT(Pixel(50, 50), IsColor(kGreen));
}

TEST_F(FogOfWar, AFadeThatIsCutShortIsPaintedOnceInFull) {
  // When the picture is drawn the fade is 0.4 of the way: 0.4 of green and 0.6 of blue.
  fog->SetMaskRange({{{0, 0}, {20, 20}}}, 1, false, 0.25f);
  DrawMaskAndFrame();
  EXPECT_THAT(Pixel(10, 10), IsColor({0, 0.4f, 0.6f}));
  fog->SetMaskRange({{{40, 40}, {60, 60}}});
  DrawMaskAndFrame();
  EXPECT_THAT(Pixel(10, 10), IsColor(kGreen));
  // After a clear, the next range must not bring the finished one back, which would show as green
  // at (10, 10).
  fog->ClearMaskAll();
  fog->SetMaskRange({{{40, 40}, {60, 60}}});
  DrawMaskAndFrame();
  EXPECT_THAT(Pixel(10, 10), IsColor(kBlue));
}

TEST_F(FogOfWar, TheMaskOutlivesAManagerAndGoesWithItsLastHolder) {
  fog->SetMaskCircle({10, 10}, 8);
  // The clear has to work without a manager, and the new manager has to serve a setting made under
  // the old one.
  DestroyNow(manager);
  fog->ClearMaskAll();
  manager = Spawn<XRenderManager>();
  // Another setting comes and goes, and the first is enabled a second time. Neither may cost the
  // first its mask or count it twice, or the mask would be gone too early or still be there at the
  // end.
  DestroyNow(NewFog());
  fog->OnEnable();
  fog->SetMaskCircle({40, 40}, 8);
  DrawMaskAndFrame();
  EXPECT_THAT(Pixel(40, 40), IsColor(kGreen));

  const Handle<Texture> mask = Pipeline::UberMaterial()->GetTexture("_ScreenFogMaskTex");
  // The fade is still running when its setting is destroyed, and its callback fails the test if it
  // is called in the frames after. The handle turns false once its texture is destroyed.
  fog->PlayMainFog(kRed, 1, kBlack, 0, 0.05f, [] { ADD_FAILURE() << "the fade outlived its setting"; });
  DestroyNow(fog);
  RunFrames(10);
  EXPECT_FALSE(mask);
}

TEST_F(FogOfWar, AFadeStartedByACallbackCanBeStopped) {
  Expose("fog", fog);
  // The first fade takes no time, and its callback starts another of one second whose own callback
  // is Lua's error.
  Eval(R"(fog:SetMaskCircle({x = 16, y = 16}, 12)
          fog:PlayWeatherFog(0, 1, 0, function() fog:PlayWeatherFog(1, 0, 1, error) end))");
  RunFrames(3);
  // Replaces the fade that the callback began. Were that still running, it would end within the
  // 1.2 seconds below and call error.
  Eval("fog:PlayWeatherFog(0, 0.5)");
  Eval("fog:PlayMainFog({r = 1, g = 0, b = 0, a = 1}, 1, {r = 0, g = 0, b = 1, a = 1}, 0.5, 0.1)");
  RunSeconds(1.2f);
  DrawFrame();
  // Red at 1 and blue at 0.5 add up to (1, 0, 0.5). In the open circle, weather fog of 0.5 mixes
  // half of that with half of the green: (0.5, 0.5, 0.25).
  EXPECT_THAT(Pixel(50, 50), IsColor({1, 0, 0.5f}));
  EXPECT_THAT(Pixel(16, 16), IsColor({0.5f, 0.5f, 0.25f}));
}

TEST_F(FogOfWar, ItsCloudsDoNotMoveOverWhatStandsAboveTheGround) {
  // Tilted, the camera sees the ground from z = -13 at the bottom to z = 77 at the top.
  camera->GetTransform()->SetPosition({32, 50, -18});
  camera->GetTransform()->SetEulerAngles({45, 0, 0});
  // A roof at a height of 20 over the left half, from z = 30 to 60.
  const Handle<Transform> table = SceneObject::New()->GetTransform();
  table->SetEulerAngles({90, 0, 0});
  AddQuad({0, 30, 32, 30}, kWhite, 20)->GetTransform()->SetParent(table);
  // Red clouds up to z = 50, blue ones beyond, still.
  Image bands = SolidImage(1, 2, kRed);
  bands.Set(0, 1, Color32(kBlue));
  const auto clouds = ImageTexture::New(std::move(bands));
  // Point sampling keeps the edge between the two texels sharp, so no pixel mixes red and blue.
  clouds->filterMode = FilterMode::Point;
  clouds->wrapMode = WrapMode::Repeat;
  DestroyNow(fog);
  fog = SceneObject::New()->AddComponent<XToonFogSetting>([&](XToonFogSetting& setting) {
    setting.fogTexture = clouds;
    setting.mainSpeed = Vector4(0);
  });

  DrawMaskAndFrame();
  // The line of sight through this row meets the ground at z = 66, and the fog's height at z = 59. It meets
  // the roof at z = 46.
  EXPECT_THAT(Pixel(48, 56), IsColor(kBlue));
  // The roof at z = 46 is in the red band. It is blue all the same, because the cloud is looked up
  // where the line of sight passes the fog's height, at z = 59.
  EXPECT_THAT(Pixel(16, 56), IsColor(kBlue));
  // Row 20 meets the ground at z = 32 - 12 * 1.414 = 15, inside the red band and clear of the
  // roof.
  EXPECT_THAT(Pixel(16, 20), IsColor(kRed));
}

using TopFog = OverGround;

TEST_F(TopFog, StoredAsOnItShowsFadesAndCanBeSwitchedOff) {
  manager->InitPipeline(Decode<PipelineAsset>("Haze.pipeline", R"({"features": [
      {"$type": "XRenderScreenTopFogFeature", "name": "Haze", "settings": {"fogEnd": 0.9}}]})"),
                        {});
  DrawFrame();
  // No call has switched the fog on; the stored feature is enough. White fog of 0.6 over green
  // gives (0.6, 1, 0.6).
  EXPECT_THAT(Pixel(30, 62), IsColor({0.6f, 1, 0.6f}));
  EXPECT_THAT(Pixel(30, 40), IsColor(kGreen));

  // The second call replaces the first, whose callback would raise an error if it were still
  // called.
  Eval(R"(local red = {r = 1, g = 0, b = 0, a = 1}
          manager:ShowScreenTopFog('Haze', red, 0, 0, 0, 1, error)
          manager:ShowScreenTopFog('Haze', red, 0.4, 0.5, 1, 0.03, function() done = true end))");
  DrawFrame();
  EXPECT_THAT(Pixel(30, 40), IsColor(kRed));
  RunFrames();
  EXPECT_EQ(Eval("return done"), "nil");
  RunFrames();
  EXPECT_EQ(Eval("return done"), "true");
  manager->SetRendererFeatureActive("Haze", false);
  DrawFrame();
  EXPECT_THAT(Pixel(30, 62), IsColor(kGreen));
}

class Night : public OverGround {
 public:
  // The body may use night, since members are initialised before it runs.
  Night() { Expose("night", night); }
  std::string Lights() { return manager->ScreenLightMask_GetAllLightInfo("XRenderScreenLightMaskFeature"); }

  Handle<XSceneLightMaskSetting> night = Spawn<XSceneLightMaskSetting>();
};

TEST_F(Night, DarkensTransparentGroundButForItsLights) {
  const auto lamp = SceneObject::New()->AddComponent<XSceneLightObject>([](XSceneLightObject& light) {
    light.type = XSceneLightObject::LightType::Rect;
    light.nearRangeOrXLen = 30;
    light.smooth = 1;
    light.updatePosition = true;
  });
  lamp->GetTransform()->SetPosition({44, 0, 44});
  Eval("night:AddLight('town', 16, 16, 6, 10)");
  DrawFrame();
  constexpr Color kDark{0, 0.5f, 0};
  // The town light is full up to 6 from its centre and gone at 10. These two pixels are 3 and 12
  // away.
  EXPECT_THAT(Pixel(19, 16), IsColor(kGreen));
  EXPECT_THAT(Pixel(28, 16), IsColor(kDark));
  // From the lamp these are 8 right and 9 down, then 8 right and 8 up. An upright rectangle
  // centred on the lamp that held the first would hold the second too, so the lit shape is not
  // one.
  EXPECT_THAT(Pixel(52, 35), IsColor(kGreen));
  EXPECT_THAT(Pixel(52, 52), IsColor(kDark));

  lamp->SetEnabled(false);
  DrawFrame();
  EXPECT_THAT(Pixel(44, 44), IsColor(kDark));
  night->SetEnabled(false);
  DrawFrame();
  EXPECT_THAT(Pixel(44, 44), IsColor(kGreen));
}

TEST_F(Night, KeepsTwelveLightsInOrder) {
  EXPECT_EQ(Eval("return night:AddLight('b', 1, 2, 5, 3), night:AddLight('a', 0.1, 0, 1, 1, 3, 30)"), "0 1");
  Eval("night:SetLightRange('a', 4, 2) night:SetLightPos('b', 7, 8)");
  // Lights are listed as they were added, not by name. The outer range 3 of b is below its inner 5
  // and is kept as 6, while a keeps the 4 and 2 it was given.
  EXPECT_EQ(Lights(), "b, (7,8,5,6), (0,0,0,0)\na, (0.1,0,3,0), (1,30,4,2)\n");
  EXPECT_EQ(Eval("return manager:ScreenLightMask_AddLight('ScreenTopFog', 'c', 0, 0, 1, 2)"), "-1");

  // Ten more make twelve, a full list. Adding b again answers 11, the last index, but changes
  // nothing, and nor does a lamp that comes too late.
  Eval("for i = 1, 10 do night:AddLight('n' .. i, 0, 0, 1, 2) end");
  const std::string full = Lights();
  EXPECT_EQ(Eval("return night:AddLight('b', 0, 0, 1, 2)"), "11");
  const auto late = Spawn<XSceneLightObject>("Lamp");
  EXPECT_EQ(Lights(), full);
  // With a place free, the waiting lamp gets in within a frame, under its object's name and
  // instance id.
  night->RemoveLight("a");
  RunFrames();
  EXPECT_THAT(Lights(), testing::HasSubstr(Concat("Lamp-", late->GetInstanceID(), ", (0,0,0,4)")));
}

TEST_F(Night, AFadeStartsFromTheLastValuesAndOutlivesItsComponent) {
  bool done = false;
  night->SetMaskIntensity(0.5f);
  // The start of -1 stands for the present intensity, 0.5. Halfway to 1 that makes 0.75, with a
  // margin for the length of a frame.
  night->PlayLightMask(kRed, kBlack, -1, 1, 0.2f, [&] { done = true; });
  RunFrames(4);
  EXPECT_NEAR(night->MaskIntensity, 0.75f, 0.06f);
  DestroyNow(night);
  RunFrames(10);
  EXPECT_TRUE(done);
  // A new setting shows the black on which the fade ended, so the values outlive the component
  // that set them.
  Spawn<XSceneLightMaskSetting>();
  DrawFrame();
  EXPECT_THAT(Pixel(30, 30), IsColor(kBlack));
}

using Shadow = OverGround;

TEST_F(Shadow, FallsAlongTheLightAndStaysUntilItIsRefreshed) {
  // The light falls at 60 degrees towards positive x, so the box, 16 high, throws a shadow 16 /
  // tan 60 = 9.2 beyond its side at x = 28. (30, 32) is in it, (17, 32) is on the lit side, and
  // (30, 38) is past the box's edge at z = 36.
  Spawn<Light>()->GetTransform()->SetEulerAngles({60, 90, 0});
  const Handle<SceneObject> model = SceneObject::New();
  const Handle<Transform> box = MeshRenderer::NewObject(Mesh::Cube())->GetTransform();
  box->SetParent(model->GetTransform());
  box->SetPosition({24, 8, 32});
  box->SetLocalScale({8, 16, 8});
  const auto projector = model->AddComponent<ShadowProjector>();
  DrawFrame();
  // Child 0 is the box, child 1 what the projector has added.
  EXPECT_EQ(model->GetTransform()->GetChild(1)->LocalScale(), Vector3(13, 13, 17));
  EXPECT_LT(Pixel(30, 32).g, 0.75f);
  EXPECT_THAT(Pixel(24, 32), IsColor(kWhite));
  EXPECT_THAT(Pixel(17, 32), IsColor(kGreen));
  EXPECT_THAT(Pixel(30, 38), IsColor(kGreen));

  box->SetPosition({24, 8, 10});
  DrawFrame();
  EXPECT_LT(Pixel(30, 32).g, 0.75f);
  // Switching the projector off and on renews the shadow; moving the box alone left it at z = 32.
  projector->SetEnabled(false);
  projector->SetEnabled(true);
  DrawFrame();
  EXPECT_THAT(Pixel(30, 32), IsColor(kGreen));
  EXPECT_LT(Pixel(30, 10).g, 0.75f);
}

class Toon : public RenderTest {
 public:
  Toon() {
    model->SetSharedMaterial(shared);
    cover->SetName("Frost");
    cover->SetMainColor(kBlue);
  }
  Color Middle() {
    DrawFrame();
    return Pixel(32, 32);
  }

  Handle<Material> shared = NewMaterial("XShader/Toon");
  Handle<Material> cover = NewMaterial("Engine/Sprite");
  Handle<MeshRenderer> model = AddQuad({8, 8, 48, 48}, kWhite);
};

TEST_F(Toon, TheShadeFollowsANodeAndCoversComeAndGo) {
  const auto toon = model->GetSceneObject()->AddComponent<XToonPropertySetting>();
  EXPECT_LT(Middle().r, 0.5f);
  toon->followNode = SceneObject::New()->GetTransform();
  toon->followNode->SetEulerAngles({0, 180, 0});
  EXPECT_THAT(Middle(), IsColor(kWhite));

  toon->AddCorverMat("frost", cover, 0);
  // The same key again adds nothing: the model has its own material and one cover.
  toon->AddCorverMat("frost", cover, 0);
  EXPECT_EQ(model->SharedMaterials().size(), 2u);
  EXPECT_THAT(Middle(), IsColor(kBlue));
  toon->RemoveCorverMat("frost");
  toon->SetCorverMap(ImageTexture::OfColor(Color32(kRed)), 1);
  // A null texture keeps the red one and changes its strength: white half covered by red.
  toon->SetCorverMap(nullptr, 0.5f);
  EXPECT_THAT(Middle(), IsColor({1, 0.5f, 0.5f}));
}

TEST_F(Toon, ColoursFadeInStepsOnCopiesAndCoversRevert) {
  shared->SetFloat("_FollowIntensity", 0);
  const auto toon = model->GetSceneObject()->AddComponent<XToonShaderSetting>();
  toon->SetBaseColor(kRed, 1, 0.5f);
  // At 0.4 of the way from white to red, 0.6 of green and blue is left.
  EXPECT_THAT(Middle(), IsColor({1, 0.6f, 0.6f}));
  RunSeconds(0.5f);
  toon->AddCoverColor(kGreen, 1, 0.5f, 0.1f);
  EXPECT_THAT(Middle(), IsColor({0, 0.5f, 0}));
  RunSeconds(0.1f);
  EXPECT_THAT(Middle(), IsColor(kRed));
  // The shared material is still white, so the colours were set on a copy.
  EXPECT_EQ(shared->GetColor("_BaseColor"), kWhite);

  // The list may hold an empty entry, which the search for a group has to pass over.
  toon->addMaterialList = {nullptr, std::make_shared<XToonShaderSetting::XToonShaderMaterialSetting>()};
  *toon->addMaterialList[1] = {"frost", cover};
  toon->AddMaterialGroup("frost");
  toon->AddMaterialGroup("frost");
  EXPECT_THAT(Middle(), IsColor(kBlue));
  toon->ClearAddMaterials();
  EXPECT_THAT(Middle(), IsColor(kRed));
}

using SceneSettings = RenderTest;

TEST_F(SceneSettings, ATemplateSetsAmbientLightPipelineAndMaterialValues) {
  const Handle<Material> material = AddQuad({0, 0, kSide, kSide}, kWhite)->SharedMaterial();
  assets["Wall.mat"] = material;
  const auto pipeline = Decode<PipelineAsset>("Cave.pipeline", R"({"features": []})");
  InstallDefaultPipeline();
  RenderSettings::current.fog = true;
  const auto scene = Template::Instantiate(*Decode<SceneObject>("Cave.prefab", R"({"components": [
      {"$type": "XEnvironmentSetting", "SkyColor": [1, 0, 0, 1], "SkyColorIntensity": 0.5, "Density": 0},
      {"$type": "XRenderPipelineController", "m_PipelineAsset": {"asset": "Cave.pipeline"}},
      {"$type": "XSceneMaterialBatchSetting", "materialItems": [{"group": 2, "material": {"asset": "Wall.mat"},
       "propertyItems": [{"propertyName": "_Color", "colorValue": [1, 0, 0, 1]}]}]}]})"));
  DrawFrame();
  EXPECT_THAT(Pixel(9, 9), IsColor(kRed));
  EXPECT_EQ(Pipeline::Current(), pipeline);
  // The intensity multiplies the whole colour, alpha too: (1, 0, 0, 1) * 0.5.
  EXPECT_EQ(RenderSettings::current.ambientSkyColor, Color(0.5f, 0, 0, 0.5f));
  EXPECT_EQ(RenderSettings::current.fogDensity, 0);
  EXPECT_EQ(RenderSettings::current.fogEndDistance, RenderSettings().fogEndDistance);

  const auto batch = scene->GetComponent<XSceneMaterialBatchSetting>();
  batch->SetMaterialValue(2, "_Color", kBlue, {}, 0);
  // No item belongs to group 1, so this green goes nowhere and the blue of group 2 stays.
  batch->SetMaterialValue(1, "_Color", kGreen, {}, 0);
  EXPECT_EQ(material->MainColor(), kBlue);
  // The controller's pipeline holds while its object is active; then the manager's own comes back.
  scene->SetActive(false);
  EXPECT_EQ(Pipeline::Current(), manager->pipelineAsset);
}

TEST_F(SceneSettings, TheHighPartOfASpriteHidesWhatStandsInIt) {
  const auto hill = AddSprite({0, 0, kSide, kSide}, kGreen);
  hill->SetSharedMaterial(NewMaterial("XShader/Sprite3D"));
  hill->GetSceneObject()->AddComponent<XSprite3DSetting>()->SetHeightTexture(FourColors());
  // Red is laid over the whole hill and is hidden where the height texture lifts the hill above
  // it.
  AddSprite({0, 0, kSide, kSide}, kRed, -0.5f);
  DrawFrame();
  EXPECT_THAT(Pixel(10, 10), IsColor(kGreen));
  EXPECT_THAT(Pixel(50, 10), IsColor(kRed));
}

}  // namespace
