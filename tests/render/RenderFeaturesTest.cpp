/*
 * Checks how the render manager picks pipelines, features, scale and the final shader, then what
 * the features draw. RenderManager works on hand-made pipelines of bare agents. RenderFeatures
 * installs the built-in pipeline and looks straight down on the ground, so world x and z can be
 * read as pixel positions. WorldLines builds on that and boots the static line manager, whose
 * lines are drawn through the agent feature named WorldLine. Most expected values follow from the
 * geometry: where an edge, shadow or line ends in world units decides which pixel is read.
 */
#include "RenderTest.h"
#include "engine/gfx/RenderSettings.h"
#include "engine/host/Platform.h"
#include "render/features/XRenderColorOutlineFeature.h"
#include "render/features/XRenderFogFeature.h"
#include "render/features/XRenderToonShadowFeature.h"
#include "render/worldline/WorldLineCtr.h"
#include "render/worldline/WorldLineManager.h"

namespace {

using namespace Engine;
using namespace Testing;
using namespace XFrameWork;
using testing::ElementsAre;
using testing::HasSubstr;
using XApp::WorldLineManager;

// Starts without a pipeline, so each test chooses what the manager is given and when.
class RenderManager : public RenderTest {
 public:
  // Of agents, which are all stored as on.
  Handle<PipelineAsset> NewPipeline(std::initializer_list<const char*> names) {
    const Handle<PipelineAsset> asset = NewAsset<PipelineAsset>();
    for (const char* name : names) {
      asset->features.push_back(NewAsset<XRenderAgentFeature>());
      asset->features.back()->SetName(name);
    }
    return asset;
  }
  // The name must belong to a feature the manager knows, since the result is used without a check.
  static bool IsOn(const char* name) { return XRenderManager::GetRenderFeature(name)->IsActive(); }
};

// Names outside the boot list are switched off, but only at their first match: the second B keeps
// its stored state. The empty list of the second boot doesn't replace the first, so A is on and C
// off, and "c" doesn't match "C".
TEST_F(RenderManager, TheBootListSwitchesTheFirstFeatureOfEachNameAndOutlivesAReboot) {
  const Handle<PipelineAsset> first = NewPipeline({"A", "B", "B"});
  manager->InitPipeline(first, {"A", "c"});
  EXPECT_TRUE(IsOn("A"));
  EXPECT_FALSE(IsOn("B"));
  EXPECT_TRUE(first->features[2]->IsActive());

  DestroyNow(manager);
  // With this A destroyed, the lookup after the reboot can only succeed with the A of the new
  // pipeline.
  DestroyNow(first->features[0]);
  manager = Spawn<XRenderManager>();
  manager->InitPipeline(NewPipeline({"A", "B", "C"}), {});
  EXPECT_TRUE(IsOn("A"));
  EXPECT_FALSE(IsOn("C"));
  // Neither an unknown name nor a shadow height without a shadow feature may raise an error. B,
  // switched off by the first boot, has to end up on.
  Eval(
      "local m = XFrameWork.XRenderManager.Instance m:SetRendererFeatureActive('B', true) "
      "m:SetRendererFeatureActive('Unknown', true) m:SetToonShadowY(1, 2)");
  EXPECT_TRUE(first->features[1]->IsActive());
}

TEST_F(RenderManager, ResetPipelinePutsTheAssetBackWhereItWas) {
  const Handle<PipelineAsset> global = NewPipeline({}), quality = NewPipeline({}), own = NewPipeline({});
  Pipeline::SetDefaultAsset(global);
  manager->InitPipeline(own, {});
  manager->UpdatePipeline();
  EXPECT_EQ(Pipeline::Current(), own);
  manager->ResetPipeline();
  EXPECT_EQ(Pipeline::Current(), global);

  // Once a quality asset is set, the manager's own asset takes that place, and the reset must
  // restore it while leaving the default asset alone.
  Pipeline::SetQualityAsset(quality);
  manager->UpdatePipeline();
  EXPECT_EQ(Pipeline::QualityAsset(), own);
  manager->ResetPipeline();
  EXPECT_EQ(Pipeline::QualityAsset(), quality);
  EXPECT_EQ(Pipeline::DefaultAsset(), global);
}

TEST_F(RenderManager, QualitySetsTheScaleByPlatform) {
  // Each row is platform, quality and expected scale. Quality 0 means 1 on Android but 2 on the
  // desktop, and numbers such as -1 and 7 still give a scale.
  const std::tuple<Platform, int, float> cases[] = {{Platform::Android, 0, 1},
                                                    {Platform::Editor, 1, 0.85f},
                                                    {Platform::Ios, -1, 0.7f},
                                                    {Platform::Desktop, 0, 2},
                                                    {Platform::Desktop, 7, 0.85f}};
  for (const auto& [platform, quality, scale] : cases) {
    // The platform has to be set first, as the scale is worked out during SetQuality and would
    // otherwise belong to the previous row.
    SetPlatform(platform);
    manager->SetQuality(quality);
    EXPECT_EQ(Pipeline::RenderScale(), scale);
  }
}

TEST_F(RenderManager, ThePictureGoesThroughTheChosenUberShader) {
  const Handle<Shader> invert = Shader::Parse(R"(@shader Game/Invert
    @pass
    @fragment
    uniform sampler2D _MainTex;
    void main() { fragColor = 1.0 - texture(_MainTex, vUV); })",
                                              "Invert.shader");
  manager->InitPipeline(nullptr, {});
  // The unknown name must leave the earlier choice in place: Invert turns the black background (0)
  // into 1 - 0 = 1, white.
  manager->SetUberPostShader("Game/Invert");
  manager->SetUberPostShader("Game/Unknown");
  DrawFrame();
  EXPECT_THAT(Pixel(5, 5), IsColor(kWhite));
}

// The camera looks down on the ground: x runs to the right and z up the screen, a pixel to a unit.
class RenderFeatures : public RenderTest {
 public:
  // Height 50 is also the base for the fog distances below; x = 32 and z = 32 put the view's
  // centre in the middle of the picture.
  RenderFeatures() {
    camera->GetTransform()->SetLocalPosition({32, 50, 32});
    camera->GetTransform()->SetLocalEulerAngles({90, 0, 0});
    InstallDefaultPipeline();
  }

  // The name and Feature have to agree, as the name picks the feature and the type is what the
  // caller gets back.
  template <class Feature>
  Handle<Feature> SwitchOn(const std::string& name) {
    manager->SetRendererFeatureActive(name, true);
    return XRenderManager::GetRenderFeature<Feature>(name);
  }

  // Turned by 45 degrees about z, a cube of 20 stands on an edge and reaches 14.1 to each side.
  Handle<MeshRenderer> AddCube(Vector3 center, Color color, float turn = 0) {
    const auto cube = MeshRenderer::NewObject(Mesh::Cube())->GetComponent<MeshRenderer>();
    cube->GetMaterial()->SetMainColor(color);
    cube->GetTransform()->SetLocalPosition(center);
    cube->GetTransform()->SetLocalScale(Vector3(20));
    cube->GetTransform()->SetLocalEulerAngles({0, 0, turn});
    return cube;
  }
};

// The turned cube ends at x = 32 + 14.1 = 46.1 and the outline 5 further, at 51.1. So 40 is cube,
// 48 is rim and 52 is background.
TEST_F(RenderFeatures, TheColourOutlineRimsTheChosenLayersAndQueues) {
  AddCube({32, 0, 32}, kRed, 45);
  const auto outline = SwitchOn<XRenderColorOutlineFeature>("ColorOutline");
  outline->_outlineSettings._outlineColor = kGreen;
  outline->_outlineSettings._outlineWidth = 5;
  outline->_outlineSettings._unifromWidth = 0;
  DrawFrame();
  EXPECT_THAT(Pixel(40, 32), IsColor(kRed));
  EXPECT_THAT(Pixel(48, 32), IsColor(kGreen));
  EXPECT_THAT(Pixel(52, 32), IsColor(kBlack));

  using Filter = XRenderColorOutlineFeature::FilterSetting;
  // Each filter shuts the cube out for one reason: the first takes every layer but the wrong
  // queue, the second has the queue right but leaves out layer 0.
  for (const Filter filter : {Filter{2450, -1}, Filter{2000, ~1}}) {
    outline->_filteringSetting = filter;
    DrawFrame();
    EXPECT_THAT(Pixel(48, 32), IsColor(kBlack));
  }
}

// Turned on its edge, the cube shows the camera two slopes. The one at x = 40 faces the light
// direction +x and is full red; the one at x = 24 gets only the environment, 0.25 of red.
TEST_F(RenderFeatures, TheToonShaderHasTwoTonesACoverAndAnOutlineForBaseCameras) {
  const Handle<Material> toon = NewMaterial("XShader/Toon");
  AddCube({32, 0, 32}, kWhite, 45)->SetSharedMaterial(toon);
  toon->SetColor("_BaseColor", kRed);
  toon->SetVector("_FollowForward", {1, 0, 0, 0});
  toon->SetFloat("_OutlineWidth", 5);
  toon->SetColor("_OutlineColorVertex", kGreen);
  const Color dim{0.25f, 0.25f, 0.25f};
  manager->SetEnvironmentColor(dim, dim, dim);
  DrawFrame();
  EXPECT_THAT(Pixel(40, 32), IsColor(kRed));
  EXPECT_THAT(Pixel(24, 32), IsColor({0.25f, 0, 0}));
  EXPECT_THAT(Pixel(48, 32), IsColor(kGreen));

  // A cover of 0.5 mixes red and blue evenly into (0.5, 0, 0.5). The outline turns white so that
  // it would stand out on black if an overlay camera still drew it.
  toon->SetColor("_CoverColor", kBlue);
  toon->SetFloat("_CoverValue", 0.5f);
  toon->SetColor("_OutlineColorVertex", kWhite);
  // Lower depth makes this camera draw first, as the base under the one that becomes an overlay.
  Spawn<Camera>()->depth = -1;
  camera->renderType = Camera::RenderType::Overlay;
  DrawFrame();
  EXPECT_THAT(Pixel(40, 32), IsColor({0.5f, 0, 0.5f}));
  EXPECT_THAT(Pixel(48, 32), IsColor(kBlack));
}

TEST_F(RenderFeatures, TheToonShadowFallsAlongTheLightAndDarkensOnce) {
  camera->backgroundColor = kWhite;
  // This cube spans x from 6 to 26 and y from 5 to 25. The light falls one across for each one
  // down, so the top right corner lands on the ground at y = 5 at x = 26 + 20 = 46.
  AddCube({16, 15, 32}, kRed);
  // Its top is the ground.
  AddCube({48, -5, 32}, kWhite);
  SwitchOn<XRenderToonShadowFeature>("ToonShadow");
  Eval(
      "local m = XFrameWork.XRenderManager.Instance m:SetToonShadowColor({r = 0, g = 0, b = 0, a = 0.5}) "
      "m:SetToonShadowY(0.2, 5) m:SetToonShadowLightOffset({x = 100, y = -100, z = 0})");
  DrawFrame();
  EXPECT_THAT(Pixel(16, 32), IsColor(kRed));
  // The strip crosses from the background onto the white cube at x = 38 and must look the same on
  // both. White darkened once by 0.5 gives 0.5; where faces of the caster overlap, a second pass
  // would give 0.25.
  for (int x = 27; x < 45; ++x) EXPECT_THAT(Pixel(x, 32), IsColor({0.5f, 0.5f, 0.5f})) << x;
  EXPECT_THAT(Pixel(48, 32), IsColor(kWhite));
}

TEST_F(RenderFeatures, TheNoiseFogThickensWithDistanceAndDriftsForGameCameras) {
  // The top is at y = 40, 10 below the camera. With a density of 0.1 that gives 1 - exp(-1), about
  // 0.63 of blue, while the empty background is fogged completely.
  AddCube({32, 30, 32}, kBlack);
  const auto fog = SwitchOn<XRenderFogFeature>("NoiseFog");
  fog->m_FogColor = kBlue;
  fog->m_FogDensity = 0.1f;
  fog->m_NoiseScale = 0;
  DrawFrame();
  EXPECT_THAT(Pixel(32, 32), IsColor({0, 0, 1 - std::exp(-1.f)}));
  EXPECT_THAT(Pixel(2, 2), IsColor(kBlue));

  fog->m_NoiseScale = 1;
  // Divided by the frame time, the speed is 5 units a frame, so what was at x = 29 must be at x =
  // 34 one frame later. The two have to differ beforehand, or the match would prove nothing.
  fog->m_NoiseSpeed = {5 / kStep, 0, 0};
  DrawFrame();
  const Color before = Pixel(29, 32);
  EXPECT_NE(Pixel(34, 32), before);
  DrawFrame();
  EXPECT_THAT(Pixel(34, 32), IsColor(before));

  camera->kind = Camera::Kind::Other;
  DrawFrame();
  EXPECT_THAT(Pixel(2, 2), IsColor(kBlack));
}

TEST_F(RenderFeatures, AgentCallbacksMayLeaveWhileTheyRunAndAFailureDropsTheRecording) {
  const auto agent = SwitchOn<XRenderAgentFeature>("WorldLine");
  XRenderAgentFeature::DrawCallback paint, fail;
  paint = [](const std::shared_ptr<CommandBuffer>& buffer) { buffer->ClearRenderTarget(false, true, kRed); };
  // Captured by reference, because fail is still empty when the lambda is made and a copy would
  // stay so. It leaves the list while the list is being run, then throws.
  fail = [&](const std::shared_ptr<CommandBuffer>&) {
    agent->RemoveCallback(fail);
    throw InvalidOperationError("no paint left");
  };
  agent->AddCallback(paint, "Paint");
  agent->AddCallback(fail, "Fail");
  EXPECT_THROW(agent->AddCallback(paint, "Again"), ArgumentError);
  DrawFrame();
  // Paint ran before the failure, but its clear was only recorded, and the recording is dropped
  // whole. The next frame, without fail, turns red.
  EXPECT_THAT(Pixel(5, 5), IsColor(kBlack));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no paint left")));
  DrawFrame();
  EXPECT_THAT(Pixel(5, 5), IsColor(kRed));

  // Removing the last callback switches the feature off, and adding one again doesn't switch it
  // back on.
  agent->RemoveCallback(paint);
  agent->AddCallback(paint, "Paint");
  EXPECT_FALSE(agent->IsActive());
}

class WorldLines : public RenderFeatures {
 public:
  WorldLines() { Boot(); }

  // Also used to start again after Uninit; the material is handed over anew each time.
  static void Boot() {
    WorldLineManager::Init();
    WorldLineManager::_material = NewMaterial("XShader/WorldLine");
  }
  // Across the screen, 4 wide.
  static int AddRow(float z, Color color) {
    return WorldLineManager::AddLine({8, 0, z}, {56, 0, z}, color, 0, 4);
  }
};

TEST_F(WorldLines, ScriptsAddMoveAndRemoveThem) {
  Eval("W, V, red = XApp.WorldLineManager, Engine.Vector3.New, {r = 1, g = 0, b = 0, a = 1}");
  EXPECT_EQ(Eval("return W.AddLine(V(8, 0, 8), V(56, 0, 56), red, 0, 4)"), "1");
  DrawFrame();
  // (50, 50) lies on the diagonal. (50, 44) is about 4.2 away from it, more than the half width of
  // 2, and (59, 59) is as far past the end.
  EXPECT_THAT(Pixel(50, 50), IsColor(kRed));
  EXPECT_THAT(Pixel(50, 44), IsColor(kBlack));
  EXPECT_THAT(Pixel(59, 59), IsColor(kBlack));

  // Number 7 was never given out, so setting or removing it must do nothing. The line without
  // length or width is still counted and becomes number 2.
  Eval(
      "W.SetLine(1, V(20, 0, 8), V(20, 0, 56), red, 0, 4) W.SetLine(7, V(8, 0, 8), V(56, 0, 56), red, 0, 4)"
      "W.RemoveLine(7) W.AddLine(V(1, 1, 1), V(1, 1, 1), red, 0, 0)");
  DrawFrame();
  EXPECT_THAT(Pixel(20, 50), IsColor(kRed));
  EXPECT_THAT(Pixel(50, 50), IsColor(kBlack));

  Eval("W.RemoveLine(1) W.RemoveLine(2)");
  EXPECT_FALSE(XRenderManager::GetRenderFeature("WorldLine")->IsActive());
}

TEST_F(WorldLines, BlocksFollowGrowthAndRemovals) {
  const int first = AddRow(10, kRed);
  DrawFrame();
  // These rows lie below the picture and only make the storage grow after it has been drawn once.
  // The green row comes last, so it shows whether the end of the list is still drawn.
  for (int i = 0; i < 1300; ++i) AddRow(-10, kWhite);
  AddRow(30, kGreen);
  DrawFrame();
  EXPECT_THAT(Pixel(30, 10), IsColor(kRed));
  EXPECT_THAT(Pixel(30, 30), IsColor(kGreen));

  // Taking out the very first of 1302 lines must not lose or hide the last one.
  WorldLineManager::RemoveLine(first);
  DrawFrame();
  EXPECT_THAT(Pixel(30, 10), IsColor(kBlack));
  EXPECT_THAT(Pixel(30, 30), IsColor(kGreen));
}

TEST_F(WorldLines, ARebootDropsThemAndAScriptsDrawCallback) {
  // The manager has to call whatever W.Draw holds at the time, so a script can wrap it; the local
  // keeps the original to pass the buffer on.
  Eval(
      "local W = XApp.WorldLineManager local draw = W.Draw "
      "W.Draw = function(buffer) wrapped = true draw(buffer) end");
  AddRow(10, kRed);
  DrawFrame();
  EXPECT_THAT(Pixel(30, 10), IsColor(kRed));
  EXPECT_EQ(Eval("return wrapped"), "true");

  CloseLua();
  // Lua is already closed, so the script's wrapper must not be called any more. Each round starts
  // numbering at 1 again, and the second also drops the green row of the first.
  for (int reboot = 0; reboot < 2; ++reboot) {
    WorldLineManager::Uninit();
    EXPECT_THROW(AddRow(20, kRed), InvalidOperationError);
    Boot();
    EXPECT_EQ(AddRow(30, kGreen), 1);
  }
  DrawFrame();
  EXPECT_THAT(Pixel(30, 10), IsColor(kBlack));
  EXPECT_THAT(Pixel(30, 30), IsColor(kGreen));
}

TEST_F(WorldLines, ALineObjectLooksLikeAnInstancedLine) {
  const auto line = Spawn<XApp::WorldLineCtr>("Line");
  // Without a ribbon below it the object has nothing to draw with, so the call throws.
  EXPECT_THROW(line->DrawLine({}, {}, kRed, 0), InvalidOperationError);
  const auto ribbon = MeshRenderer::NewObject(Mesh::Quad())->GetComponent<MeshRenderer>();
  ribbon->GetTransform()->SetParent(line->GetTransform());
  ribbon->GetTransform()->SetLocalRotation(WorldLineManager::LineRotation());
  ribbon->SetSharedMaterial(WorldLineManager::_material);
  WorldLineManager::_material->SetMainTexture(FourColors());

  // The texture repeats every 16 pixels, and moves half of that in a frame.
  const Color tint{0.5f, 1, 1};
  line->SetXScale(16);
  line->DrawLine({0, 0, 16}, {64, 0, 16}, tint, 0.5f / kStep);
  // The same width, tint and speed as the line object, 32 units higher, so z = 44 here matches z =
  // 12 there.
  WorldLineManager::AddLine({0, 0, 48}, {64, 0, 48}, tint, 0.5f / kStep, 16);
  DrawFrame();
  const Color first = Pixel(4, 12), second = Pixel(12, 12);
  // Rows 12 and 44 cross the lower half of the texture, red and green. Tinted, they are (0.5, 0,
  // 0) and (0, 1, 0), and the sum holds whichever comes first.
  EXPECT_THAT(first + second, IsColor({0.5f, 1, 0}));
  DrawFrame();
  for (const int z : {12, 44}) {
    // x = 36 is 4 past a repeat and 44 is 12 past it, the places read before; moved by half a
    // repeat, they have swapped colours.
    EXPECT_THAT(Pixel(36, z), IsColor(second));
    EXPECT_THAT(Pixel(44, z), IsColor(first));
  }
  // The quad mesh is shared by everything that draws with it, so a line must not write its own
  // data into it.
  EXPECT_EQ(Mesh::Quad()->Vertices()[0].uv1, Vector4(0));
}

}  // namespace
