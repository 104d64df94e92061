/*
 * Times 10,000 moving sprites drawn by the engine's instancing groups against the same picture
 * drawn with raw OpenGL ES calls in one instanced draw. Both sides take positions from PlaceOf and
 * the picture from NewTexture, render to a target of equal size, copy it to a second texture and
 * wait for the driver to finish. A further case draws the crowd without moving it, to show what an
 * unchanged frame still allocates and uploads. The last one moves instances from a script.
 */
#include <GLES3/gl3.h>

#include "Support.h"
#include "engine/assets/BuiltinAssets.h"
#include "engine/gfx/Graphics.h"
#include "engine/gfx/Pipeline.h"
#include "engine/host/Screen.h"
#include "engine/scene/Frame.h"
#include "engine/script/Convert.h"
#include "engine/script/ScriptSource.h"
#include "render/gpuinst/XGPUInstManager.h"
#include "shell/XBoot.h"
#include "shell/lua/XLuaManager.h"
#include "support/Paths.h"

namespace {

using namespace Engine;
using namespace XFrameWork;

// The vertex shader in BareCrowd repeats these as numbers, 16.0 for the side and 270 by 480 for
// half the picture, so they have to change together.
constexpr int kWidth = 540, kHeight = 960, kSprites = 10'000, kSpriteSide = 16;

// Scatters the sprites and moves each by one pixel right and up per frame, wrapping at the edges.
// Sprite 20 in frame 1 lands at 741 % 540 = 201 and 2021 % 960 = 101.
Vector3 PlaceOf(int sprite, int frame) {
  return {(sprite * 37 + frame) % kWidth, (sprite * 101 + frame) % kHeight, 0};
}

// The red value counts the pixels, 0 to 255 for a side of 16, which just fits in a byte.
Handle<ImageTexture> NewTexture() {
  Image image(kSpriteSide, kSpriteSide);
  for (int i = 0; i < kSpriteSide * kSpriteSide; ++i)
    image.Set(i % kSpriteSide, i / kSpriteSide, Color32(i, 128, 0));
  return ImageTexture::New(std::move(image));
}

Handle<XGPUInstConfig> NewConfig() {
  const auto config = NewAsset<XGPUInstConfig>();
  config->mesh = Mesh::Quad();
  config->material = Material::New(Shader::Find("XShader/InstancedSprite"));
  config->material->SetMainTexture(NewTexture());
  config->atlas = NewAsset<XGPUInstAtlas>();
  SpriteData& sprite = config->atlas->spriteArr.emplace_back();
  // The corners are in the order in which BareCrowd's shader derives them from gl_VertexID.
  sprite.uv = {{{0, 0}, {1, 0}, {0, 1}, {1, 1}}};
  sprite.width = sprite.height = kSpriteSide;
  return config;
}

// The entities 1 to kSprites of render 0, under a camera that shows a unit as a pixel.
class Crowd {
 public:
  Crowd() {
    // Comes first, because it leaves the setting and the config as globals, and Async_LoadAsset
    // answers with what _G holds under a name.
    StartScripts();
    XGPUInstManager::Init(nullptr);
    XGPUInstManager::Instance()->InitGPUInst(0, nullptr);
    mGroup = XGPUInstManager::Instance()->GetGPUInst(0);
    for (int i = 0; i < kSprites; ++i) {
      const int eid = mGroup->Create();
      mGroup->GetEntityHandle(eid)->SetSprite(eid, 2, "");
      mGroup->GetEntityHandle(eid)->SetScale(eid, 0, Vector3(100));
    }
    Move();
    // The groups outlive the host, which makes way for the session's own state.
    XBoot::RemoveManager(XManagerName::Lua);
    StartDrawing();
  }

  void Move() {
    // Counted up first, so each call gives positions that differ from those of the last one.
    ++mFrame;
    for (int eid = 1; eid <= kSprites; ++eid)
      mGroup->GetEntityHandle(eid)->SetPosition(eid, 0, PlaceOf(eid, mFrame));
  }

  // Without a window, a copy to a texture stands for the one to the screen.
  void Draw() {
    Frame::Run();
    Graphics::Blit(Graphics::ScreenTarget(), mWindow);
    // Waits for the driver, so that the drawing falls within the turn that asked for it.
    glFinish();
  }

  // Declared ahead of the private members, so it is built before them and destroyed after them.
  Bench::Session session;

 private:
  void StartScripts() {
    // Stands in for the script's loader and answers at once, inside the call, with the global of
    // the asked name.
    mFolder.Write("lua/main.lua", R"(App = {ResUtil = {Async_LoadAsset = function(path, name, answer)
      answer(1, _G[name], path, "")
    end}})");
    mScripts.AddSearchPath(mFolder.Path("lua"));
    mScripts.Install();
    SceneObject::New("RootGame");
    XBoot::AddManager<XLuaManager>(XManagerName::Lua);
    XLuaManager::gInstance->DoInit();
    const auto setting = NewAsset<XGPUInstSetting>();
    // The first entry is render 0, the one the constructor asks for. Its name must match the
    // global "Crowd" set below.
    setting->renderArray = {RenderAsset{"Crowd"}};
    XLuaManager::GetLuaState()->Globals().Set("GPUInstSetting", setting);
    XLuaManager::GetLuaState()->Globals().Set("Crowd", NewConfig());
  }

  void StartDrawing() {
    Screen::SetResolution(kWidth, kHeight, false);
    Pipeline::SetDefaultAsset(BuiltinAssets::Find<PipelineAsset>("Builtin/Default.pipeline"));
    const auto camera = SceneObject::New()->AddComponent<Camera>();
    camera->orthographic = true;
    // This is half the visible height. With the camera at (270, 480), the view spans 0 to 540 and
    // 0 to 960, one unit a pixel.
    camera->orthographicSize = kHeight / 2;
    camera->GetTransform()->SetLocalPosition({kWidth / 2, kHeight / 2, -10});
    mWindow = RenderTexture::New(kWidth, kHeight, 0);
    // Draws once here, so that first-time work stays out of the timed loop.
    Draw();
  }

  Testing::ScratchFolder mFolder;
  ScriptSource mScripts;
  GPUInstGroup* mGroup = nullptr;
  Handle<RenderTexture> mWindow;
  int mFrame = 0;
};

// The same picture, with the same blending and depth, in one draw.
class BareCrowd {
 public:
  BareCrowd() {
    // The GL calls that follow need the context to be there.
    Graphics::Start();
    glGenVertexArrays(1, &mVertexArray);
    glBindVertexArray(mVertexArray);
    glGenBuffers(1, &mBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, mBuffer);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, false, 0, nullptr);
    // Steps the place once per instance and not per vertex. The four corners come from
    // gl_VertexID, so no other vertex data is needed.
    glVertexAttribDivisor(0, 1);
    MakeProgram();
    SetState();
  }

  // Runs before any member is destroyed, so the session is still alive for these calls.
  ~BareCrowd() {
    glDeleteVertexArrays(1, &mVertexArray);
    glDeleteBuffers(1, &mBuffer);
    glDeleteProgram(mProgram);
  }

  void Draw(int frame) {
    // Crowd's entities count from 1, so adding 1 here gives both sides the same places.
    for (int i = 0; i < kSprites; ++i) mPlaces[i] = PlaceOf(i + 1, frame);
    glBufferData(GL_ARRAY_BUFFER, kSprites * sizeof(Vector3), mPlaces.data(), GL_DYNAMIC_DRAW);
    // Needed on each call, as the last one left mWindow bound for drawing. This binds mTarget for
    // reading too, and the later bind changes the draw side alone, which makes mTarget the source
    // of the blit.
    glBindFramebuffer(GL_FRAMEBUFFER, mTarget->GetStorage().framebuffer);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, kSprites);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, mWindow->GetStorage().framebuffer);
    glBlitFramebuffer(0, 0, kWidth, kHeight, 0, 0, kWidth, kHeight, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glFinish();
  }

 private:
  void Attach(GLenum stage, const char* code) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &code, nullptr);
    glCompileShader(shader);
    glAttachShader(mProgram, shader);
    // The shader stays alive while it is attached, and goes with the program.
    glDeleteShader(shader);
  }

  // The shader puts pixels straight into clip space. A sprite at (270, 480) is centred on 0, and
  // its corner with uv (0, 0) lies at (262, 472), about (-0.03, -0.017).
  void MakeProgram() {
    mProgram = glCreateProgram();
    Attach(GL_VERTEX_SHADER, R"(#version 300 es
      layout(location = 0) in vec3 place;
      out vec2 uv;
      void main() {
        uv = vec2(gl_VertexID & 1, gl_VertexID >> 1);
        gl_Position = vec4((place.xy + (uv - 0.5) * 16.0) / vec2(270, 480) - 1.0, 0, 1);
      })");
    Attach(GL_FRAGMENT_SHADER, R"(#version 300 es
      precision highp float;
      uniform sampler2D picture;
      in vec2 uv;
      out vec4 color;
      void main() {
        color = texture(picture, uv);
        if (color.a < 0.05) discard;
      })");
    glLinkProgram(mProgram);
    glUseProgram(mProgram);
    // Using a program that did not link sets a GL error, so this one check also catches a shader
    // that failed to compile.
    if (glGetError() != GL_NO_ERROR) throw InvalidOperationError("the reference's shader does not link");
  }

  void SetState() {
    mTarget->GetStorage();
    mWindow->GetStorage();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, mTexture->Prepare());
    // A bound sampler object would override the texture's own parameters, which are set next.
    glBindSampler(0, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    for (GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
      glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
    glViewport(0, 0, kWidth, kHeight);
    glDisable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(true);
    glEnable(GL_BLEND);
    glBlendEquation(GL_FUNC_ADD);
    // Colour is weighted by the source's alpha, while alpha itself adds up as coverage: 0.5 over
    // 0.5 gives 0.5 + 0.5 * 0.5 = 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  }

  Bench::Session mSession;
  Handle<RenderTexture> mTarget = RenderTexture::New(kWidth, kHeight, 24);
  Handle<RenderTexture> mWindow = RenderTexture::New(kWidth, kHeight, 0);
  Handle<ImageTexture> mTexture = NewTexture();
  std::vector<Vector3> mPlaces{kSprites};
  GLuint mVertexArray = 0, mBuffer = 0, mProgram = 0;
};

// A software driver draws on threads of its own.
void AsFrames(benchmark::internal::Benchmark* frames) {
  frames->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
}

void InstancedFrameOurs(benchmark::State& state) {
  Crowd crowd;
  for (auto _ : state) {
    // Moving is part of the timed work, as filling mPlaces is in BareCrowd::Draw.
    crowd.Move();
    crowd.Draw();
  }
}
BENCHMARK(InstancedFrameOurs)->Name("InstancedFrame/Ours")->Apply(AsFrames);

void InstancedFrameReference(benchmark::State& state) {
  BareCrowd crowd;
  int frame = 0;
  crowd.Draw(frame);
  for (auto _ : state) crowd.Draw(++frame);
}
BENCHMARK(InstancedFrameReference)->Name("InstancedFrame/Reference")->Apply(AsFrames);

void InstancedStillFrame(benchmark::State& state) {
  Crowd crowd;
  crowd.Draw();
  const int64_t before = Graphics::GetStatistics().uploadedBytes;
  {
    const Bench::AllocationCounter allocations(state);
    for (auto _ : state) crowd.Draw();
  }
  // A total over all iterations and not an average, so it grows with the length of the run if
  // still frames upload anything.
  state.counters["uploadedBytes"] = static_cast<double>(Graphics::GetStatistics().uploadedBytes - before);
}
BENCHMARK(InstancedStillFrame)->Apply(AsFrames);

// Its reference is ScriptCall's.
void InstanceSetPosOurs(benchmark::State& state) {
  Crowd crowd;
  crowd.session.TimeLua(state, "local Bridge = XFrameWork.XGPUInstLuaBridge",
                        "Bridge.SetPos(0, 0, i * 10, i, 2, 3)");
}
BENCHMARK(InstanceSetPosOurs)->Name("InstanceSetPos/Ours");

}  // namespace
