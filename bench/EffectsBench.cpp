/*
 * Times a batch of fog shapes through a whole frame, from the mask calls to a pixel read back from
 * the blurred texture. The two cases differ in the number of shapes alone.
 */
#include "Support.h"
#include "engine/gfx/Graphics.h"
#include "engine/scene/Frame.h"
#include "render/XRenderManager.h"
#include "render/fog/XToonFogSetting.h"
#include "render/fog/XToonFogTexture.h"

namespace {

using namespace Engine;
using namespace XFrameWork;

// Circles and quads by turns, in one batch on a mask of 1024 pixels, up to the finished blur.
void FogBatch(benchmark::State& state, int shapes) {
  Bench::Session session;
  Graphics::SetDrawsFrames(false);
  SceneObject::New()->AddComponent<XRenderManager>();
  const auto fog = SceneObject::New()->AddComponent<XToonFogSetting>();
  const auto blurred = XToonFogTexture::Instance().CreateTexture(fog->autoMaskTextureSize);
  const auto drawBatch = [&] {
    // A turn adds a circle and a quad, so 500 shapes take 250 turns.
    for (int i = 0; i < shapes; i += 2) {
      const Vector2 at(i * 37 % 980 + 20, i * 101 % 980 + 20);
      fog->SetMaskCircle(at, 20);
      fog->SetMaskRange({{at, at + 30.f}});
    }
    Frame::Run();
    benchmark::DoNotOptimize(blurred->ReadPixels({0, 0, 1, 1}));
  };
  // The first batch runs untimed and bears the cost of first use.
  drawBatch();
  for (auto _ : state) drawBatch();
}
BENCHMARK_CAPTURE(FogBatch, Ours, 500)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FogBatch, Reference, 50)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

}  // namespace
