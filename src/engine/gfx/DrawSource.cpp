/*
 * Keeps a list of sources for each stage and asks them in the order in which they started. Each
 * source remembers its own place, so stopping one only nulls its slot; CloseGaps later moves the
 * rest together and corrects their places.
 */
#include "engine/gfx/DrawSource.h"

#include "engine/base/Log.h"

namespace Engine {
namespace {

// One that stops leaves a gap, so that the others keep their order at no cost.
std::vector<DrawSource*>& SourcesOf(DrawSource::Stage stage) {
  // Never destroyed, so a source that dies during exit can still clear its slot.
  static auto& sources = *new std::array<std::vector<DrawSource*>, 2>;
  return sources[static_cast<size_t>(stage)];
}

}  // namespace

void DrawSource::CollectAll(Stage stage, DrawList& list) {
  CloseGaps(stage);
  const std::vector<DrawSource*>& sources = SourcesOf(stage);
  for (size_t place = 0; place < sources.size(); ++place) {
    if (sources[place]) Guarded([&] { sources[place]->Collect(list); });
  }
}

void DrawSource::StartDrawing(Stage stage) {
  StopDrawing();
  std::vector<DrawSource*>& sources = SourcesOf(stage);
  // Dropping gaps may already make room: {A, null, B, null} becomes {A, B} with space for 4.
  if (sources.size() == sources.capacity()) {
    CloseGaps(stage);
    sources.reserve(sources.size() * 2);
  }
  mStage = stage;
  mPlace = static_cast<int32_t>(sources.size());
  sources.push_back(this);
}

void DrawSource::StopDrawing() {
  if (mPlace >= 0) SourcesOf(mStage)[std::exchange(mPlace, -1)] = nullptr;
}

void DrawSource::CloseGaps(Stage stage) {
  std::vector<DrawSource*>& sources = SourcesOf(stage);
  if (std::erase(sources, nullptr) == 0) return;
  for (size_t place = 0; place < sources.size(); ++place)
    sources[place]->mPlace = static_cast<int32_t>(place);
}

}  // namespace Engine
