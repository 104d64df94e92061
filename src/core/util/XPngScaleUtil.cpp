/*
 * Resizes a texture by nearest or bilinear sampling. Point and Bilinear work out the step in the
 * source for one target pixel; ThreadedScale then shares the rows among threads and hands the
 * finished image to the texture.
 */
#include "core/util/XPngScaleUtil.h"

#include <thread>

namespace XFrameWork {
namespace {

using namespace Engine;

// The colour at a place in the source, in pixels.
using Sampler = Color32 (*)(const Image& source, Vector2 place);

Color32 PixelAt(const Image& source, Vector2Int place) {
  // Bilinear sampling also asks for the next column and row, which past the edge fall back on the
  // last one.
  return source.Get(std::min(place.x, source.Width() - 1), std::min(place.y, source.Height() - 1));
}

Color32 SampleNearest(const Image& source, Vector2 place) { return PixelAt(source, place); }

Color32 SampleBilinear(const Image& source, Vector2 place) {
  const Vector2Int corner = place;
  const Vector2 share = place - Vector2(corner);
  const auto alongRow = [&](int y) {
    return LerpUnclamped(PixelAt(source, {corner.x, y}).ToColor(),
                         PixelAt(source, {corner.x + 1, y}).ToColor(), share.x);
  };
  return Color32(LerpUnclamped(alongRow(corner.y), alongRow(corner.y + 1), share.y));
}

void FillInSlices(Image& scaled, const Image& source, Vector2 ratio, Sampler sample) {
  const auto fillRows = [&](int first, int end) {
    for (int y = first; y < end; ++y) {
      for (int x = 0; x < scaled.Width(); ++x) scaled.Set(x, y, sample(source, ratio * Vector2(x, y)));
    }
  };
  const int slices = Clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, scaled.Height());
  const int rows = scaled.Height() / slices;
  std::vector<std::jthread> workers;
  for (int slice = 0; slice + 1 < slices; ++slice)
    workers.emplace_back(fillRows, slice * rows, (slice + 1) * rows);
  // The calling thread takes the last slice with the leftover rows: 10 rows in 4 slices give 2, 2,
  // 2 and 4. The workers are joined when `workers` goes out of scope, so the image is complete on
  // return.
  fillRows((slices - 1) * rows, scaled.Height());
}

void ThreadedScale(ImageTexture& tex, Vector2Int size, Vector2 ratio, Sampler sample) {
  // Pixels that cannot be read must be refused here, where no worker is running yet.
  tex.GetPixel(0, 0);
  Image scaled(size.x, size.y, tex.Format());
  FillInSlices(scaled, tex.GetImage(), ratio, sample);
  tex.SetImage(std::move(scaled));
}

}  // namespace

void XPngScaleUtil::Point(ImageTexture& tex, int newWidth, int newHeight) {
  const Vector2Int size(newWidth, newHeight);
  ThreadedScale(tex, size, tex.Size() / Vector2(size), SampleNearest);
}

void XPngScaleUtil::Bilinear(ImageTexture& tex, int newWidth, int newHeight) {
  const Vector2Int size(newWidth, newHeight);
  // The step is (old - 1) / new: from 5 pixels to 8 it is 0.5, and the last target pixel reads at
  // 3.5, between pixels 3 and 4.
  ThreadedScale(tex, size, 1.f / (Vector2(size) / (tex.Size() - 1.f)), SampleBilinear);
}

}  // namespace XFrameWork
