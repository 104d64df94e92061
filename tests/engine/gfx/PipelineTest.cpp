/*
 * Checks how a frame is put together from passes, features, command buffers, shaders and image
 * effects, by drawing small scenes and reading pixels back. The fixture installs a default
 * pipeline asset that holds one ProbeFeature. AddPass and AddCommands put passes into that
 * feature, which queues them whenever it is asked, so their callbacks run later, inside DrawFrame,
 * and whatever they capture by reference must still exist then. Shaders are written inline through
 * MaterialOf. Some tests skip the frame and execute a command buffer directly, and several compare
 * the graphics statistics before and after a step to show that nothing was made or uploaded anew.
 */
#include "engine/assets/AssetKind.h"
#include "engine/gfx/Pipeline.h"
#include "engine/script/Class.h"
#include "support/PixelTest.h"

namespace {

using namespace Engine;
using namespace Testing;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr Rect kAll{0, 0, 64, 64};

// One pass, whose fragment stage is `code`; `head` holds the directives of the shader and `state` those of
// the pass.
Handle<Material> MaterialOf(std::string_view code, std::string_view state = "", std::string_view head = "") {
  return Material::New(Shader::Parse(
      Concat("@shader Test\n", head, "\n@pass\n", state, "\n@fragment\n", code), "Test.shader"));
}

Handle<Material> Inverting(std::string_view head = "") {
  return MaterialOf("uniform sampler2D _MainTex; void main() { fragColor = 1.0 - texture(_MainTex, vUV); }",
                    "", head);
}

// Wraps a function as a pass, so that a test can write its step where it is used.
struct CallingPass : RenderPass {
  CallingPass(int event, std::function<void(RenderContext&)> step)
      : RenderPass(event), call(std::move(step)) {}
  void Execute(RenderContext& context) override { call(context); }
  std::function<void(RenderContext&)> call;
};

struct ProbeFeature : RenderFeature {
  // Counted so that a test can tell whether setting an asset again creates its features again.
  void Create() override { ++creations; }
  void AddPasses(RenderContext& context) override {
    for (const auto& pass : passes) context.Enqueue(pass);
  }
  // Describing the field is what lets a pipeline file set strength by name.
  static void Describe(Class<ProbeFeature, RenderFeature>& c) {
    c.Field<&ProbeFeature::strength>("strength");
  }

  int creations = 0;
  float strength = 0;
  std::vector<std::shared_ptr<RenderPass>> passes;
};
ENGINE_CLASS(ProbeFeature);

struct ProbeEffect : Component, ImageEffect {
  void OnRenderImage(RenderTexture& source, RenderTexture& destination) override {
    widthSeen = source.Width();
    // Without a material this line fails, which the render scale test brings about on purpose.
    Graphics::Blit(&source, &destination, &*material);
  }
  Handle<Material> material;
  int widthSeen = 0;
};
ENGINE_CLASS(ProbeEffect);

class PipelineTest : public PixelTest {
 protected:
  PipelineTest() {
    // The feature already exists here, because member initializers run before this body.
    const auto asset = NewAsset<PipelineAsset>();
    asset->features = {feature};
    Pipeline::SetDefaultAsset(asset);
  }

  void AddPass(int event, std::function<void(RenderContext&)> step) {
    feature->passes.push_back(std::make_shared<CallingPass>(event, std::move(step)));
  }
  void AddCommands(int event, std::function<void(CommandBuffer&)> record) {
    // The capture is by copy, because record runs during a later frame, when this function's
    // parameters are gone.
    AddPass(event, [=](RenderContext& context) {
      const auto buffer = CommandBuffer::Get("Test");
      {
        // The inner block closes the scope before the buffer is executed.
        const CommandBuffer::Scope scope(*buffer, "Test");
        record(*buffer);
      }
      context.Execute(*buffer);
    });
  }

  Handle<ProbeFeature> feature = NewAsset<ProbeFeature>();
  // A reference to the live counters, so a test has to copy a number out before the step it wants
  // to measure.
  const Graphics::Statistics& statistics = Graphics::GetStatistics();
};

TEST_F(PipelineTest, PassesRunByEventAroundTheSceneAndAFailureStopsNoOther) {
  AddQuad(kAll, kRed);
  AddSprite(kAll, kGreen, -1);
  std::vector<std::pair<int, Color>> seen;
  // The passes are added from the latest event to the earliest, so the order seen below can only
  // come from sorting by event.
  for (int event : {454, 450, 300, 299})
    AddPass(event, [&, event](RenderContext&) {
      // The pixel shows how far the scene has come: black at 299, the opaque quad at 300, still no
      // sprite at 450, and the sprite at 454. The event is captured by copy because the loop
      // variable is gone by then.
      seen.emplace_back(event, Graphics::ReadPixels({8, 8, 1, 1}).Get(0, 0).ToColor());
    });
  // Rendering the camera from within its own frame is an error. It is reported, and the four
  // passes queued after it still run.
  AddPass(0, [](RenderContext& context) { context.GetCamera().Render(); });
  DrawFrame();
  EXPECT_THAT(seen, ElementsAre(std::pair(299, kBlack), std::pair(300, kRed), std::pair(450, kRed),
                                std::pair(454, kGreen)));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("already drawing")));

  feature->SetActive(false);
  // A feature that is not active adds no passes, so the count stays at four.
  DrawFrame();
  EXPECT_EQ(seen.size(), 4);
}

TEST_F(PipelineTest, AFileGivesNamedFeaturesThatAreCreatedOnce) {
  AssetFile file{
      "a.pipeline",
      ToBytes(
          R"({"features": [{"$type": "ProbeFeature", "name": "Mine", "active": false, "strength": 2}]})")};
  const auto asset = AssetKind::Of(file.path)->decode(file, {}).As<PipelineAsset>();
  const auto mine = asset->features.at(0).As<ProbeFeature>();
  // The quality asset takes the place of the fixture's default one.
  Pipeline::SetQualityAsset(asset);
  EXPECT_EQ(Pipeline::Current(), asset);
  // The same asset is now set in both places, and its feature must still have been created just
  // once.
  Pipeline::SetDefaultAsset(asset);
  EXPECT_EQ(std::tuple(mine->Name(), mine->IsActive(), mine->strength, mine->creations),
            std::tuple("Mine", false, 2, 1));

  // Camera is a class of the engine but not a feature, so the file is refused.
  file.bytes = ToBytes(R"({"features": [{"$type": "Camera"}]})");
  EXPECT_THROW(AssetKind::Of(file.path)->decode(file, {}), FormatError);
}

TEST_F(PipelineTest, ARedrawPicksByTagAndLayerAndMayOverrideTheMaterial) {
  // The text handed over as code goes on with a second pass named Outline. Normal drawing uses the
  // first, white one, so green at this quad can only come from the redraw by tag.
  AddQuad({0, 0, 20, 64}, kRed)
      ->SetSharedMaterial(MaterialOf("void main() { fragColor = vec4(1); }\n@pass Outline\n@fragment\nvoid "
                                     "main() { fragColor = vec4(0, 1, 0, 1); }"));
  AddQuad({20, 0, 20, 64}, kRed)->GetSceneObject()->SetLayer(3);
  AddQuad({40, 0, 20, 64}, kRed);
  const auto blue = MaterialOf("void main() { fragColor = vec4(0, 0, 1, 1); }");
  AddPass(300, [&](RenderContext& context) {
    context.DrawRenderers({.passTag = "Outline"});
    // Only the middle quad is on layer 3. The right one matches neither call and stays red.
    context.DrawRenderers({.layerMask = 1 << 3, .overrideMaterial = blue});
  });
  DrawFrame();
  EXPECT_THAT(Pixel(10, 8), IsColor(kGreen));
  EXPECT_THAT(Pixel(30, 8), IsColor(kBlue));
  EXPECT_THAT(Pixel(50, 8), IsColor(kRed));
}

TEST_F(PipelineTest, ABlitOfTheTargetOntoItselfSeesItsColourAndDepth) {
  AddQuad({0, 0, 32, 64}, kRed, 20);
  AddQuad({32, 0, 32, 64}, kRed, 80);
  // Red keeps the picture's colour, green shows the depth turned back into a world z over 100, and
  // blue shows the height on the screen. The quads at 20 and 80 so give 0.2 and 0.8.
  const auto material = MaterialOf(R"(uniform sampler2D _MainTex, _CameraDepthTexture;
      void main() {
        float z = WorldAt(vUV, texture(_CameraDepthTexture, vUV).r).z;
        fragColor = vec4(texture(_MainTex, vUV).r, z / 100.0, ScreenUV().y, 1);
      })");
  // The target is looked up when the pass runs, not when it is added. As it is both read and drawn
  // to, the shader needs its earlier content kept apart.
  AddCommands(550, [&](CommandBuffer& buffer) { buffer.Blit(Graphics::ActiveTarget(), nullptr, material); });
  DrawFrame();
  EXPECT_THAT(Pixel(8, 0), IsColor({1, 0.2f, 0}));
  EXPECT_THAT(Pixel(40, 32), IsColor({1, 0.8f, 0.5f}));

  // A quad at z 0 now covers the others, so the second frame has to show its depth and not the one
  // of the frame before.
  AddQuad(kAll, kRed, 0);
  DrawFrame();
  EXPECT_THAT(Pixel(40, 32), IsColor({1, 0, 0.5f}));
}

TEST_F(PipelineTest, TheUberMaterialAndImageEffectsFollowAtTheRenderScale) {
  AddQuad({0, 0, 32, 64}, kRed);
  Pipeline::SetRenderScale(2);
  // The shader inverts, but while FOG is off and _Amount is zero the material counts as idle and
  // is skipped, so the first picture stays red.
  Pipeline::UberMaterial()->SetShader(Inverting("@idle_without FOG _Amount")->GetShader());
  const auto left = [&] { return DrawFrame(), Pixel(8, 8); };
  EXPECT_THAT(left(), IsColor(kRed));
  Pipeline::UberMaterial()->SetFloat("_Amount", 1);
  EXPECT_THAT(left(), IsColor({0, 1, 1}));

  const auto effect = camera->GetSceneObject()->AddComponent<ProbeEffect>();
  // Inverting turned red into (0, 1, 1), whose green, red, red give (1, 0, 0) again. Red therefore
  // proves that the effect runs after the uber material.
  effect->material =
      MaterialOf("uniform sampler2D _MainTex; void main() { fragColor = texture(_MainTex, vUV).grra; }");
  EXPECT_THAT(left(), IsColor(kRed));
  EXPECT_THAT(Pixel(40, 8), IsColor(kWhite));
  // 64 pixels at a render scale of 2.
  EXPECT_EQ(effect->widthSeen, 128);

  const int64_t made = statistics.texturesMade;
  // The failing effect is reported once and the picture from before it is shown, without another
  // texture being made.
  effect->material = nullptr;
  EXPECT_THAT(left(), IsColor({0, 1, 1}));
  EXPECT_THAT(TakeErrors(), testing::SizeIs(1));
  EXPECT_EQ(statistics.texturesMade, made);
}

TEST_F(PipelineTest, RecordedDrawsKeepTheirValuesAndSkipWhatIsGone) {
  // A copy, because the colour is changed below and the default material is shared.
  const auto material = Material::DefaultSprite()->Copy();
  const auto target = RenderTexture::New(2, 1), lost = RenderTexture::New(2, 1);
  CommandBuffer buffer;
  buffer.SetRenderTarget(target);
  for (const auto& [x, color] : {std::pair(-0.5f, kRed), {0.5f, kGreen}}) {
    // The one material changes between the two recorded draws. If the buffer did not keep the
    // values of each, both pixels would come out green.
    material->SetMainColor(color);
    // No camera matrices are set, so positions are in clip space from -1 to 1 and each quad covers
    // one of the two pixels.
    buffer.DrawMesh(*Mesh::Quad(), TRS({x, 0, 0}, {}, {1, 2, 1}), *material);
  }
  buffer.SetRenderTarget(lost);
  buffer.ClearRenderTarget(false, true, kBlue);
  DestroyNow(lost);
  // With this target active, a clear meant for the lost one would turn it blue if it were carried
  // out instead of skipped.
  Graphics::SetActiveTarget(target);
  Graphics::Execute(buffer);
  EXPECT_EQ(target->ReadPixels().Get(0, 0), Color32(kRed));
  EXPECT_EQ(target->ReadPixels().Get(1, 0), Color32(kGreen));
}

TEST_F(PipelineTest, RenderersAndFourTapsDrawIntoAOneChannelTexture) {
  const auto shape = RenderTexture::New(8, 1, 0, TextureFormat::R8), moved = RenderTexture::New(8, 1);
  const auto white = MaterialOf("void main() { fragColor = vec4(1); }");
  CommandBuffer buffer;
  buffer.SetRenderTarget(shape);
  // Eight units across eight pixels, so x 1 and x 4 fall on the pixels with these numbers.
  buffer.SetViewProjection(Matrix4(1), Orthographic(0, 8, 0, 1, -1, 1));
  // The quad's own blue would leave the single red channel at 0, so 255 shows that the white
  // material was used.
  buffer.DrawRenderer(*AddQuad({1, 0, 1, 1}, kBlue), *white);
  buffer.DrawRenderer(*AddSprite({4, 0, 1, 1}, kBlue), *white);
  const auto shift = MaterialOf(
      "uniform sampler2D _MainTex; uniform vec4 _Taps[4]; void main() { fragColor = texture(_MainTex, vUV + "
      "_Taps[3].xy); }");
  // Offsets are in texels. Reading two to the left moves the picture two to the right, from pixels
  // 1 and 4 to 3 and 6.
  buffer.BlitFourTaps(shape, moved, shift, {Vector2(), {}, {}, {-2, 0}});
  Graphics::Execute(buffer);
  EXPECT_THAT(Bytes(ToBytes(AsText(moved->ReadPixels(TextureFormat::R8).Data()))),
              ElementsAre(0, 0, 0, 255, 0, 0, 255, 0));
}

TEST_F(PipelineTest, InstancesTakeTheirArraysAndUnchangedOnesAreNotUploaded) {
  const auto material = MaterialOf("void main() { fragColor = vColor; }", R"(@vertex
      PER_INSTANCE vec4 _Tint;
      PER_INSTANCE float _Gain;
      void main() { vColor = _Tint * _Gain; gl_Position = ToClip(aPosition); })");
  // The batch is as large as allowed, but only its first and last instances have usable matrices.
  // What they show tells whether the arrays reach the very end.
  std::vector<Matrix4> matrices(CommandBuffer::kMaxInstances, Matrix4(kInfinity));
  std::vector<Vector4> tints(matrices.size(), kGreen.ToVector());
  matrices.front() = TRS({8, 8, 0}, {}, Vector3(8));
  matrices.back() = TRS({40, 8, 0}, {}, Vector3(8));
  tints.back() = kRed.ToVector();
  PropertyBlock block;
  // The block has no _Gain yet, so each instance takes the material's value.
  material->SetFloat("_Gain", 0.5f);
  // The block and the tints are captured by reference, so changes made below reach the next frame.
  AddCommands(250, [&](CommandBuffer& buffer) {
    block.SetVectorArray("_Tint", tints);
    buffer.DrawMeshInstanced(*Mesh::Quad(), 0, *material, 0, matrices, block);
  });
  DrawFrame();
  const int64_t uploaded = statistics.uploadedBytes;
  DrawFrame();
  // The second frame sets the same arrays again, yet it uploads nothing.
  EXPECT_EQ(statistics.uploadedBytes, uploaded);
  EXPECT_THAT(Pixel(8, 8), IsColor(kGreen * 0.5f));
  EXPECT_THAT(Pixel(40, 8), IsColor(kRed * 0.5f));

  // An array that is too short is filled up with zeros.
  tints = {kBlue.ToVector()};
  // The first instance now has gain 1 and full blue. The last one gets zeros for both values and
  // turns black.
  block.SetFloatArray("_Gain", std::array{1.f});
  DrawFrame();
  EXPECT_THAT(Pixel(8, 8), IsColor(kBlue));
  EXPECT_THAT(Pixel(40, 8), IsColor(kBlack));
}

TEST_F(PipelineTest, ShadersReadGlobalsKeywordsAndBuffers) {
  const auto material = MaterialOf(R"(uniform vec4 _Lights[12]; uniform int _Last; uniform float _Own;
      layout(std140) uniform _Data { vec4 first; };
      void main() {
        fragColor = vec4(_Lights[_Last].x, first.y, 0, 1);
      #ifdef NIGHT
        fragColor.b = _Own;
      #endif
      })",
                                   "", "@keywords NIGHT\n@property _Own 1");
  AddQuad(kAll, kRed)->SetSharedMaterial(material);
  const auto shown = [&] { return DrawFrame(), Pixel(8, 8); };
  // Before anything is set, the lights, the index and the buffer all read as zero.
  EXPECT_THAT(shown(), IsColor(kBlack));

  Shader::Globals().SetVectorArray("_Lights", std::array{Vector4(0), Vector4(1)});
  Expose("material", material);
  // Red comes from _Lights[1], green from the buffer's second number, and blue from _Own once
  // NIGHT is on. Blue is 1 and not 0.2, as the material's own property goes before the global one.
  Eval(R"(Engine.Shader.globals:SetInt("_Last", 1)
          Engine.Shader.globals:SetFloat("_Own", 0.2)
          Engine.Shader.SetKeyword("NIGHT", true)
          local data = Engine.DataBuffer.New()
          data:SetData({0, 0.5})
          material:SetBuffer("_Data", data))");
  EXPECT_THAT(shown(), IsColor({1, 0.5f, 1}));
}

TEST_F(PipelineTest, ABrokenShaderNamesItsLineOnceAndTheFrameGoesOn) {
  const auto broken = MaterialOf("void main() {\n  fragColor = nonsense;\n}");
  AddQuad(kAll, kRed)->SetSharedMaterial(broken);
  AddSprite(kAll, kGreen, 5);
  RunFrames(2);
  DrawFrame();
  EXPECT_THAT(Pixel(8, 8), IsColor(kGreen));
  EXPECT_FALSE(broken->GetShader()->IsSupported());
  EXPECT_THAT(TakeErrors(),
              ElementsAre(AllOf(HasSubstr("\"Test\""), HasSubstr("line 7"), HasSubstr("nonsense"))));

  for (const char* state : {"@blend", "@cull sideways", "@zwirte off", "stray code", "@queue high"})
    EXPECT_THAT([&] { MaterialOf("void main() {}", state); },
                testing::ThrowsMessage<FormatError>(HasSubstr("Test.shader, line 4")));
}

TEST_F(PipelineTest, TemporaryStorageIsReusedAndASecondReleaseTakesNobodysTexture) {
  const auto first = RenderTexture::GetTemporary(5, 5);
  // Drawing into the texture gives it real storage, which releasing it then leaves for second.
  Graphics::Blit(ImageTexture::White(), first);
  RenderTexture::ReleaseTemporary(first);
  const int64_t made = statistics.texturesMade;

  const auto second = RenderTexture::GetTemporary(5, 5), third = RenderTexture::GetTemporary(5, 5);
  second->ReadPixels();
  EXPECT_EQ(statistics.texturesMade, made);
  // This handle gave its storage back already. A second release must not free what second now
  // uses, or third would be given the same texture.
  RenderTexture::ReleaseTemporary(first);
  EXPECT_NE(third->Prepare(), second->Prepare());

  second->Release();
  // A new texture of the same size starts out clear and does not show the white drawn earlier.
  EXPECT_EQ(RenderTexture::New(5, 5)->ReadPixels().Get(0, 0), Color32(kClear));
  EXPECT_THAT(ErrorOf("Engine.RenderTexture.New(0, 5)"), HasSubstr("0 x 5"));
}

}  // namespace
