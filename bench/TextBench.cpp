/*
 * Measures what a change to one label costs in windows of different sizes, with and without
 * collecting the draw batches, and what it costs to look up glyphs not asked for before. The label
 * benchmarks share one routine, which builds the window, makes a first change untimed and then
 * repeats that change in the loop.
 */
#include "Support.h"
#include "engine/assets/AssetSources.h"
#include "engine/text/FontAsset.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasUpdates.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "engine/ui/UIImage.h"
#include "ui/text/XUIText.h"

namespace {

using namespace Engine;

// Rows of five icons and five labels, each laid out by a group. Gives the last label.
Handle<UIText> BuildWindow(int graphics) {
  const Handle<RectTransform> window = RectTransform::New("Window");
  window->GetSceneObject()->AddComponent<Canvas>();
  Handle<UIText> label;
  // A row holds ten graphics, so 2000 make 200 rows and 20 make two. The count rounds down to
  // tens, and below ten no label is made.
  for (int row = 0; row < graphics / 10; ++row) {
    const Handle<RectTransform> line = RectTransform::New("Row", window);
    line->SetSizeDelta({1000, 30});
    line->SetAnchoredPosition({0, row * 30});
    line->GetSceneObject()->AddComponent<HorizontalLayoutGroup>();
    for (int pair = 0; pair < 5; ++pair) {
      RectTransform::New("Icon", line)->GetSceneObject()->AddComponent<UIImage>();
      label = RectTransform::New("Label", line)->GetSceneObject()->AddComponent<XFrameWork::XUIText>();
      label->SetText("Wood 1200");
    }
  }
  // Settles the whole window here, so that later updates start from a finished layout.
  CanvasUpdates::Force();
  return label;
}

void TimeLabelChange(benchmark::State& state, int graphics, bool makesBatches) {
  const Bench::Session session;
  const Handle<UIText> label = BuildWindow(graphics);
  DrawList list;
  int amount = 0;
  const auto change = [&] {
    // Counts 1 to 1999, then 0, so the text differs from the one before it each time.
    label->SetText("Wood " + std::to_string(++amount % 2000));
    CanvasUpdates::Force();
    if (!makesBatches) return;
    list.Reset(nullptr);
    DrawSource::CollectAll(DrawSource::Stage::Overlay, list);
  };
  change();
  const Bench::AllocationCounter allocations(state);
  for (auto _ : state) change();
}

void LabelChange(benchmark::State& state, int graphics) { TimeLabelChange(state, graphics, false); }
BENCHMARK_CAPTURE(LabelChange, Ours, 2000);
BENCHMARK_CAPTURE(LabelChange, Reference, 20);

// Also joins the graphics' meshes into the canvas's, which grows with the window.
void LabelChangeBatched(benchmark::State& state) { TimeLabelChange(state, state.range(), true); }
BENCHMARK(LabelChangeBatched)->Arg(20)->Arg(2000);

void NewChineseGlyph(benchmark::State& state) {
  constexpr char32_t kFirstIdeograph = 0x4E00;
  const Bench::Session session;
  const auto font = NewAsset<FontAsset>(FontFace::FromFile(AssetSources().Read("Fonts/Chinese.ttc")));
  char32_t code = kFirstIdeograph;
  // The first code is 0x4E04, and after 5000 steps of 4 the last is 0x9C20.
  for (auto _ : state) benchmark::DoNotOptimize(font->FindGlyph(code += 4));
}
// No more than there are ideographs, so that each is new.
BENCHMARK(NewChineseGlyph)->Iterations(5000)->Unit(benchmark::kMicrosecond);

}  // namespace
