/*
 * Paints the pictures of the example game and synthesizes its tap sound, then hands them to an
 * Output under their asset paths. The drawings are layers of flat shapes, in coordinates of about
 * 0 to 100 with y upwards whatever the pixel size; later shapes cover earlier ones, so the order
 * of the calls is the depth. Small helpers such as Cone, Foliage, Wall and Tower are shared
 * between the pictures. The clouds are computed pixel by pixel instead, from a noise that wraps.
 */
#include "Art.h"

#include <numbers>

#include <sndfile.h>

#include "Painter.h"
#include "engine/base/Error.h"

namespace Frontier {
namespace {

using Engine::Image;

// The sun stands to the left.
struct Shades {
  Rgb lit, middle, dark;
};

constexpr Shades kStone{0xEFE6D2, 0xD3C7AE, 0xA2977F};
constexpr Shades kRock{0xB5AB9A, 0x918879, 0x676469};
constexpr Shades kRedRoof{0xE0674A, 0xC44E38, 0x983A2E};
constexpr Shades kBlueRoof{0x5B93DB, 0x4074BC, 0x2E548F};
constexpr Rgb kWood = 0x5F4128;

// Paints the whole outline dark, then covers the left up to the front corner with the middle
// shade, and a sliver at the far left with the lit one. The front corner lies slightly right of
// the foot and below it: a radius of 20 at (50, 20) puts it at (53, 15.6), which gives the base
// its depth.
void Cone(Painter& p, Vector2 foot, float radius, float height, Shades shades) {
  const Vector2 tip = foot + Vector2(0, height), front = foot + Vector2(radius * 0.15f, -radius * 0.22f);
  p.Polygon({foot - Vector2(radius, 0), front, foot + Vector2(radius, 0), tip}, shades.dark);
  p.Polygon({foot - Vector2(radius, 0), front, tip}, shades.middle);
  p.Polygon({foot - Vector2(radius, 0), foot - Vector2(radius * 0.4f, radius * 0.12f), tip}, shades.lit);
}

void Foliage(Painter& p, Vector2 centre, float radius, Shades shades) {
  const Vector2 clumps[] = {{0, 0.42f}, {-0.42f, 0.05f}, {0.42f, 0}, {0, -0.28f}};
  // Paints all four clumps in one shade before the next begins; otherwise the dark rim of one
  // clump would cover the light on its neighbour. Each coat is smaller and shifted further up and
  // to the left, towards the sun.
  const auto coat = [&](Vector2 shift, float size, Rgb color) {
    for (Vector2 clump : clumps) p.Ellipse(centre + (clump + shift) * radius, Vector2(size * radius), color);
  };
  coat({0, 0}, 0.56f, shades.dark);
  coat({-0.07f, 0.1f}, 0.44f, shades.middle);
  coat({-0.16f, 0.22f}, 0.2f, shades.lit);
}

void Tree(Painter& p, Shades leaves) {
  p.Box({45, 2}, {10, 34}, kWood);
  Foliage(p, {50, 54}, 41, leaves);
}

void Pine(Painter& p) {
  p.Box({46, 2}, {8, 20}, kWood);
  // From the bottom up: feet at 20, 40 and 60, radii 32, 25 and 18, heights 46, 41 and 36. Each
  // tier is taller than the step of 20, so the next overlaps it.
  for (float tier : {0, 1, 2})
    Cone(p, {50, 20 + 20 * tier}, 32 - 7 * tier, 46 - 5 * tier, {0x4C9455, 0x33774A, 0x20543C});
}

void Flowers(Painter& p) {
  for (Vector2 head : {Vector2(24, 30), Vector2(52, 48), Vector2(76, 24)}) {
    p.Box({head.x - 3, 2}, {6, head.y}, 0x4E8A3A);
    p.Ellipse(head, {11, 9}, 0xFFF6E0);
    p.Ellipse(head, {5, 4}, 0xF2B93B);
  }
}

void Mountain(Painter& p, bool hasSnow) {
  const float height = hasSnow ? 74 : 52;
  Cone(p, {72, 12}, 25, height * 0.62f, kRock);
  Cone(p, {48, 11}, 38, height, kRock);
  // At 0.6 of its height the rock has narrowed to 0.4 of its radius. A cap of 0.41 therefore just
  // covers it: its tip is at 85.74, the rock's at 85.
  if (hasSnow) Cone(p, {48, 11 + height * 0.6f}, 38 * 0.41f, height * 0.41f, {0xFFFFFF, 0xEAF0F7, 0xB4C3DB});
  Cone(p, {24, 7}, 21, height * 0.42f, kRock);
}

Image DrawDecoration(Decoration kind, int pixels) {
  // Goes by the order of the enum: kinds before Rock get the green, Rock and those after it the
  // dark rock shade. A new plant must therefore stand before Rock.
  Painter p(pixels, kind < Decoration::Rock ? 0x2F6238 : kRock.dark);
  switch (kind) {
    case Decoration::Pine: Pine(p); break;
    case Decoration::Oak: Tree(p, {0x93C757, 0x62A444, 0x387238}); break;
    case Decoration::Maple: Tree(p, {0xF5C857, 0xDE9A3A, 0xA8642C}); break;
    case Decoration::Bush: Foliage(p, {50, 32}, 36, {0x9CC75E, 0x74A94A, 0x4E843C}); break;
    case Decoration::Flowers: Flowers(p); break;
    case Decoration::Rock: Foliage(p, {50, 28}, 32, kRock); break;
    case Decoration::Crag: Mountain(p, false); break;
    case Decoration::Peak: Mountain(p, true); break;
  }
  return p.Picture();
}

void WriteDecorations(const Output& out) {
  constexpr int kCell = 256;
  // A float, so that i / kCount below gives a fraction and not 0.
  constexpr float kCount = kDecorationNames.size();
  Image atlas(kCell * kDecorationNames.size(), kCell);
  std::vector<std::string> sprites;
  for (int i = 0; i < kCount; ++i) {
    // The index serves as the enum value, the cell in the atlas and the place in the names, so
    // these must keep one order. With eight names, the second picture would span 0.125 to 0.25
    // across.
    atlas.Paste(DrawDecoration(Decoration{i}, kCell), i * kCell, 0);
    sprites.push_back(fmt::format(
        R"({{"name": "{0}", "width": 100, "height": 100, "uv": [[{1}, 0], [{2}, 0], [{1}, 1], [{2}, 1]]}})",
        kDecorationNames[i], i / kCount, (i + 1) / kCount));
  }
  out.WritePicture("Data/GPUInst/NaturePictures.png", atlas, R"({"mipmaps": true})");
  out.WriteText("Data/GPUInst/NatureAtlas.asset",
                fmt::format(R"({{"$type": "XGPUInstAtlas", "spriteArr": [{}]}})", fmt::join(sprites, ", ")));
}

void Wall(Painter& p, Vector2 least, Vector2 size) {
  p.Box(least, size, kStone.middle);
  p.Box(least, {size.x, 1.5f}, kStone.dark);
  // Battlements 2 wide with gaps of 1.5, each kept inside the wall: a width of 30 takes nine, the
  // last from 28 to 30. They start half a unit below the top, so no seam shows.
  for (float x = 0; x + 2 <= size.x; x += 3.5f)
    p.Box(least + Vector2(x, size.y - 0.5f), {2, 2.2f}, kStone.lit);
}

void Tower(Painter& p, Vector2 foot, float radius, float height, Shades roof) {
  p.Box(foot - Vector2(radius, 0), {radius * 2, height}, kStone.dark);
  // Covers the left 65 percent of the dark body.
  p.Box(foot - Vector2(radius, 0), {radius * 1.3f, height}, kStone.lit);
  p.Ellipse(foot + Vector2(-0.5f, height * 0.65f), {0.9f, 1.9f}, kWood);
  Cone(p, foot + Vector2(0, height), radius * 1.35f, radius * 2.4f, roof);
}

Image DrawCastle() {
  // Drawn from back to front: the ground, the rear wall and its towers, the keep with its flag,
  // then the inner towers, the front wall, the gate and the corner towers.
  Painter p(384, kStone.dark);
  p.Ellipse({53, 22}, {46, 15}, 0x1E2A18, 0.25f);
  p.Polygon({{14, 16}, {86, 16}, {76, 38}, {24, 38}}, 0xB39C70);
  Wall(p, {24, 36}, {52, 9});
  for (float x : {24, 76}) Tower(p, {x, 34}, 5, 19, kBlueRoof);
  Wall(p, {35, 26}, {30, 24});
  p.Box({49.6f, 82}, {0.8f, 14}, kWood);
  p.Polygon({{50, 89}, {61, 92.5f}, {50, 96}}, 0xF2C14B);
  Tower(p, {50, 27}, 7.5f, 41, kBlueRoof);
  for (float x : {30, 70}) Tower(p, {x, 21}, 5, 9, kRedRoof);
  Wall(p, {14, 12}, {72, 11});
  Wall(p, {41, 10}, {19.5f, 17});
  // The arch of the gate; the box below it fills the opening down to the wall's foot.
  p.Ellipse({50.5f, 17}, {4.5f, 5}, kWood);
  p.Box({46, 10}, {9, 7}, kWood);
  for (float x : {14, 86}) Tower(p, {x, 10}, 6, 22, kBlueRoof);
  return p.Picture();
}

Image DrawCottage() {
  Painter p(128, kStone.dark);
  p.Ellipse({55, 24}, {44, 13}, 0x1E2A18, 0.25f);
  p.Box({18, 20}, {64, 28}, kStone.middle);
  // The gabled front in one piece, over the left part of the body. The roof's slope and its dark
  // edge follow, since they overlap the gable.
  p.Polygon({{18, 20}, {50, 20}, {50, 48}, {34, 70}, {18, 48}}, kStone.lit);
  p.Polygon({{51, 44}, {89, 44}, {72, 73}, {32, 73}}, kRedRoof.middle);
  p.Polygon({{11, 44}, {17, 44}, {37, 73}, {31, 73}}, kRedRoof.dark);
  p.Box({29, 20}, {10, 17}, kWood);
  p.Box({61, 29}, {10, 9}, kBlueRoof.dark);
  return p.Picture();
}

Image DrawBoat() {
  Painter p(128, kStone.lit);
  p.Ellipse({50, 17}, {46, 7}, 0xFFFFFF, 0.35f);
  p.Box({48, 25}, {3, 66}, kWood);
  p.Polygon({{26, 16}, {72, 16}, {88, 31}, {14, 31}}, kWood);
  p.Polygon({{53, 36}, {84, 36}, {53, 90}}, 0xFFFBF0);
  p.Polygon({{22, 36}, {46, 36}, {46, 76}}, kRedRoof.lit);
  return p.Picture();
}

Image DrawField() {
  Painter p(128, 0x7C8F3E);
  p.Box({2, 12}, {96, 76}, 0x7C8F3E);
  p.Box({5, 15}, {90, 70}, 0xC59F45);
  // Seven strips, 6 high with gaps of 4. The last ends at 83, inside the soil, which ends at 85.
  for (float y = 17; y < 80; y += 10) p.Box({7, y}, {86, 6}, 0xEBCB62);
  return p.Picture();
}

Image DrawMarker() {
  Painter p(128, 0xFFFFFF);
  p.Ellipse({50, 50}, {48, 48}, 0xFFFFFF, 0.45f);
  p.Ellipse({50, 50}, {20, 20}, 0xFFFFFF);
  return p.Picture();
}

Image DrawCobbles() {
  Painter p(128, 0xBFA97C);
  // Larger than the picture, so the colour runs over the edges and no border shows when it
  // repeats.
  p.Box({-5, -5}, {110, 110}, 0xBFA97C);
  for (int row = 0; row < 16; ++row) {
    // One more column than fits: in the even rows the stones at x = 0 and x = 100 are halves that
    // meet when the picture repeats. The odd rows are shifted by half a stone, and an even number
    // of rows keeps that pattern going across the top edge.
    for (int column = 0; column <= 12; ++column)
      p.Ellipse({(column + row % 2 * 0.5f) * 100 / 12, (row + 0.5f) * 100 / 16}, {3.6f, 2.5f}, 0xD3C198);
  }
  return p.Picture();
}

Image DrawBorderLine() {
  Painter p(32, 0xFFFFFF);
  // Runs past both sides, so the line has no ends where it repeats, and leaves a clear margin
  // above and below.
  p.Box({-10, 28}, {120, 44}, 0xFFFFFF);
  return p.Picture();
}

// From 0 to 1, at a point of a square lattice of `cells` a side that wraps around.
float LatticeValue(int x, int y, int cells) {
  // The second remainder brings negatives into range: with 4 cells, -1 becomes 3, and 4 becomes 0.
  const auto wrapped = [cells](int i) { return uint32_t((i % cells + cells) % cells); };
  uint32_t hash = wrapped(x) * 0x8DA6B343u ^ wrapped(y) * 0xD8163841u;
  hash = (hash ^ (hash >> 13)) * 0x85EBCA6Bu;
  return float((hash ^ (hash >> 16)) & 0xFFFF) / 0xFFFF;
}

// Smooth between the lattice's points; x and y are in cells.
float SmoothValue(float x, float y, int cells) {
  const int x0 = int(std::floor(x)), y0 = int(std::floor(y));
  // Flat at both ends, so neighbouring cells join without a crease: 0.25 gives about 0.16, and 0.5
  // stays 0.5.
  const auto ease = [](float t) { return t * t * (3 - 2 * t); };
  const float tx = ease(x - x0), ty = ease(y - y0);
  const float bottom = std::lerp(LatticeValue(x0, y0, cells), LatticeValue(x0 + 1, y0, cells), tx);
  const float top = std::lerp(LatticeValue(x0, y0 + 1, cells), LatticeValue(x0 + 1, y0 + 1, cells), tx);
  return std::lerp(bottom, top, ty);
}

// It wraps at its edges, since the fog repeats it. The fog takes its shade, and its alpha as its density; the
// weather thickens where red is high.
Image DrawClouds() {
  constexpr int kSide = 256;
  Image picture(kSide, kSide);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      float sum = 0, weight = 0.5f;
      // Four layers of 4, 8, 16 and 32 cells, with weights from 0.5 down to 0.0625, so the sum is
      // at most 0.9375. Each layer wraps after exactly its own number of cells, which is the
      // picture's width, so the edges meet.
      for (int cells = 4; cells <= 32; cells *= 2, weight /= 2)
        sum += weight * SmoothValue(float(x) * cells / kSide, float(y) * cells / kSide, cells);
      // Sums up to 0.2 become 0, and the largest possible gives about 0.98. Shade then runs from
      // 0.76 and alpha from 0.96, both towards 1.
      const float cloud = std::clamp((sum - 0.2f) / 0.75f, 0.f, 1.f);
      const float shade = 0.76f + 0.24f * cloud;
      picture.Set(x, y, Engine::Color32(Engine::Color(shade, shade, shade, 0.96f + 0.04f * cloud)));
    }
  }
  return picture;
}

// A short pluck of two notes, a fifth apart.
void WriteTapSound(const Output& out) {
  constexpr int kRate = 22050;
  // A quarter of a second, 5512 samples.
  std::vector<float> samples(kRate / 4);
  for (size_t i = 0; i < samples.size(); ++i) {
    const float time = float(i) / kRate, phase = 2 * std::numbers::pi_v<float> * 660 * time;
    // Rises over the first 2.5 ms, so the sound doesn't start with a click, and has decayed to
    // about 0.0025 at the end. The two notes, 660 and 990 Hz, add up to at most 0.6, so nothing
    // clips.
    samples[i] = std::min(time * 400, 1.f) * std::exp(-24 * time) *
                 (0.4f * std::sin(phase) + 0.2f * std::sin(1.5f * phase));
  }
  const std::string path = out.Prepare("Sounds/Tap.wav");
  SF_INFO format{.samplerate = kRate, .channels = 1, .format = SF_FORMAT_WAV | SF_FORMAT_PCM_16};
  // Closes the file on the throw below as well; the deleter isn't called for a null pointer.
  const std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> file(sf_open(path.c_str(), SFM_WRITE, &format), sf_close);
  // A short write counts as a failure, too.
  if (!file || sf_write_float(file.get(), samples.data(), samples.size()) != std::ssize(samples))
    throw Engine::IoError("cannot write '" + path + "'");
}

}  // namespace

// Repeat goes to the pictures drawn to continue across their edges: the cobbles, the border line
// and the clouds. The castle's pivot lies near its foot, at 0.08 of the height.
void WriteArt(const Output& out) {
  WriteDecorations(out);
  out.WritePicture("Map/Towns/Castle.png", DrawCastle(),
                   R"({"mipmaps": true, "pivot": [0.5, 0.08], "pixelsPerUnit": 36})");
  out.WritePicture("Map/Atlas/World/map_world_cottage.png", DrawCottage());
  out.WritePicture("Map/Atlas/World/map_world_boat.png", DrawBoat());
  out.WritePicture("Map/Atlas/World/map_world_field.png", DrawField());
  out.WritePicture("Map/Atlas/World/map_world_marker.png", DrawMarker());
  out.WritePicture("Data/Map/Frontier/Cobbles.png", DrawCobbles(),
                   R"({"mipmaps": true, "wrapMode": "Repeat"})");
  out.WritePicture("Map/Textures/world_line_01.png", DrawBorderLine(),
                   R"({"mipmaps": true, "wrapMode": "Repeat"})");
  out.WritePicture("Map/Sky/Clouds.png", DrawClouds(), R"({"wrapMode": "Repeat"})");
  WriteTapSound(out);
}

}  // namespace Frontier
