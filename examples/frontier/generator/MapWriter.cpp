/*
 * Turns a Land into the files of one map: chunked layers of entities, ground pictures, bitmaps of
 * regions and blocked cells, borders and a summary. MapWriter registers its shared resources
 * first, then places towns and nature into lists kept by chunk, and writes each list as one file
 * per chunk. Pictures and chunks also add entries to the summary as they are written, so it must
 * be saved after them. The chances all come from Land, so the same land gives the same map.
 */
#include "MapWriter.h"

#include <numbers>

#include "Art.h"
#include "Regions.h"
#include "engine/reflect/Json.h"
#include "worldmap/bitmap/XBitmapWriter.h"
#include "worldmap/data/XSuperMapChunkData.h"
#include "worldmap/data/XSuperMapSummary.h"

namespace Frontier {
namespace {

using namespace XFrameWork::SuperMap;
using namespace XFrameWork::Bitmap;
using Engine::Color32;
using Engine::Image;
using Engine::Rect;
using Layer = XSuperMapDataType;
using ResLayer = XSuperMapLayerType;

const std::string kFolder = "Data/Map/Frontier/";
constexpr int kChunkSize = 40;
constexpr int kNatureRender = 1;
// These set the lowest one, two and four bits; LODDistance has four entries.
constexpr int kLodNear = 1, kLodNotFar = 3, kLodAll = 15;
// A quarter turn about X lays the XY plane on the ground, which is XZ here.
const Quaternion kFlat = glm::angleAxis(std::numbers::pi_v<float> / 2, Vector3(1, 0, 0));
const Quaternion kUpright = glm::identity<Quaternion>();

// Starts above the numbers Land uses, so that no sequence is shared with the terrain.
enum Purpose { JitterX = 100, JitterY, Presence, Species, Stature, Settlement };

struct Plant {
  Decoration kind;
  float size;
  int lod;
};

// `presence` and `species` are chances.
std::optional<Plant> ChoosePlant(const Spot& spot, float presence, float species) {
  using enum Decoration;
  // Keeps the shore, the roads and the towns bare. 15.5 lies beyond the 13 that PlaceOutskirts
  // reaches.
  if (spot.height < 0.06f || spot.roadDistance < 2 || spot.townDistance < 15.5f) return {};
  if (spot.height > Spot::kMountainHeight + 0.02f) {
    if (presence > 0.06f) return {};
    return spot.height > 0.64f ? Plant{Peak, 11, kLodAll} : Plant{Crag, 7, kLodAll};
  }
  // One roll decides between trees, at its low end, and undergrowth, from 0.72 up. Trees claim at
  // most 0.61, so the two can't overlap. A growth of 0.61 is halfway up the ramp and gives 0.01 +
  // 0.3 = 0.31.
  if (presence < 0.01f + 0.6f * glm::smoothstep(0.54f, 0.68f, spot.growth)) {
    // Pines take over with height: there are none below 0.16, nothing else above 0.36, and at 0.3
    // they need a species over 0.3.
    const Decoration kind = spot.height + species * 0.2f > 0.36f ? Pine : species < 0.12f ? Maple : Oak;
    return Plant{kind, 2.4f, kLodAll};
  }
  if (presence < 0.72f) return {};
  if (species < 0.07f) return Plant{Rock, 1, kLodNotFar};
  return species < 0.27f ? Plant{Bush, 1.1f, kLodNotFar} : Plant{Flowers, 0.7f, kLodNear};
}

// Shortens the files: such numbers have few digits.
float Rounded(float value) { return std::round(value * 100) / 100; }

// A texel for every whole position, both edges included. The game's Ground.shader says what the channels are.
Image DrawGround(const Land& land, Vector2 origin) {
  // The extra row and column repeat the first ones of the next chunk, so neighbouring pictures
  // agree along their seam.
  Image picture(kChunkSize + 1, kChunkSize + 1);
  for (int y = 0; y <= kChunkSize; ++y) {
    for (int x = 0; x <= kChunkSize; ++x) {
      const Vector2 at = origin + Vector2(x, y);
      const Spot& spot = land.At(at);
      // Compares the south-eastern neighbour with the north-western one. At clamps positions, so
      // the map's edge needs no special case.
      const float slope = land.At(at + Vector2(1, -1)).height - land.At(at - Vector2(1, -1)).height;
      // Water level and level ground both give 0.5, which leaves room for either sign. The alpha
      // falls to 0 four units from a road.
      picture.Set(x, y,
                  Color32(Color(0.5f + spot.height * 0.7f, spot.growth, 0.5f + slope * 2,
                                1 - spot.roadDistance / 4)));
    }
  }
  return picture;
}

Image DrawSquareSplat() {
  constexpr int kSide = 32;
  Image splat(kSide, kSide);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      // The radius is 1 at the middle of a side. Fading out by 0.95 leaves the outermost texels
      // empty, so the picture shows no cut edge.
      const float radius = glm::length((Vector2(x, y) + 0.5f) / (kSide / 2.f) - 1.f);
      splat.Set(x, y, Color32(Color(1 - glm::smoothstep(0.7f, 0.95f, radius), 0, 0, 0)));
    }
  }
  return splat;
}

// Holds the map while it is built, for a single call of Write: the lists and the summary only
// grow, so a second call would add everything again.
class MapWriter {
 public:
  MapWriter(const Land& land, const Output& out) : mLand(land), mOut(out) {
    const Rect whole{0, 0, float(land.Size()), float(land.Size())};
    mSummary = {.MapRect = whole,
                .Aspect = 0.5625f,
                .DesignOrth = 30,
                .AOIPadding = {12, 12},
                .LODDistance = {0, 32, 55, 75},
                .GPUInstRender = {kNatureRender}};
    // WriteChunk looks up its layer among these without a check, so they must cover every layer
    // that is written.
    for (int type = int(Layer::Tile); type < int(Layer::MAX); ++type)
      mSummary.MapBrief.push_back({.MapRect = whole, .AOIPadding = {24, 28}, .Type = Layer{type}});
    // These come before all other resources, so that a decoration's id equals its enum value,
    // which PlaceNature relies on.
    for (const char* name : kDecorationNames)
      AddResource({.Name = name, .RenderId = kNatureRender, .Layer = ResLayer::Decoration});
    mField = AddResource({.Name = "map_world_field", .Path = "map_world_field", .Layer = ResLayer::Ground});
    mCottage =
        AddResource({.Name = "map_world_cottage", .Path = "map_world_cottage", .Layer = ResLayer::Detail});
    mBoat = AddResource({.Name = "map_world_boat", .Path = "map_world_boat", .Layer = ResLayer::Detail});
    mCastle = AddResource(
        {.Path = "Map/Towns/Town.prefab", .Layer = ResLayer::Object, .ResType = XSuperMapResType::Prefab});
    mCobbles = AddTexture("Cobbles.png", ResLayer::Terrain);
    mSquare = AddPicture("Square.png", DrawSquareSplat(), ResLayer::Terrain);
  }

  void Write() {
    // The lists must be full before the WriteLayer calls below, as each chunk file is written in
    // one go.
    for (Vector2 town : mLand.Towns()) PlaceTown(town);
    const int side = mLand.Size() / kChunkSize;
    for (int id = 0; id < side * side; ++id) {
      WriteBackground(id);
      PlaceNature(id);
    }
    WriteLayer(Layer::Ground, mFields, &XSuperMapChunkData::EntityArray);
    WriteLayer(Layer::Detail, mDetails, &XSuperMapChunkData::EntityArray);
    WriteLayer(Layer::Object, mCastles, &XSuperMapChunkData::EntityArray);
    WriteLayer(Layer::Decorate, mPlants, &XSuperMapChunkData::EntityArray);
    WriteLayer(Layer::Terrain, mSquares, &XSuperMapTerrainChunkData::TerrainArray);
    WriteLayer(Layer::Block, mWalls, &XSuperMapBlockChunkData::BlockArray);
    mOut.WriteText(kFolder + "MapSummary.bytes", Engine::ToJson(mSummary));
  }

 private:
  template <class Record>
  using ByChunk = std::map<int, std::vector<Record>>;

  int AddResource(XSuperMapResData resource) {
    resource.ResId = mSummary.ResMap.size();
    return mSummary.ResMap.emplace_back(resource).ResId;
  }

  int AddTexture(const std::string& file, ResLayer layer) {
    return AddResource({.Path = kFolder + file, .Layer = layer, .ResType = XSuperMapResType::SingleTexture});
  }

  int AddPicture(const std::string& file, const Image& picture, ResLayer layer) {
    mOut.WritePicture(kFolder + file, picture);
    return AddTexture(file, layer);
  }

  int ChunkAt(Vector2 at) const {
    // On a map of 1200, (130, 85) is in row 2 and column 3, so its chunk is 2 * 30 + 3 = 63. The
    // position must lie inside the map: an x equal to the size would count as the next row.
    return int(at.y) / kChunkSize * (mLand.Size() / kChunkSize) + int(at.x) / kChunkSize;
  }

  Rect ChunkRect(int id) const {
    // Undoes ChunkAt: 63 is column 63 % 30 = 3 and row 63 / 30 = 2, so the corner is (120, 80).
    const int side = mLand.Size() / kChunkSize;
    return {float(id % side * kChunkSize), float(id / side * kChunkSize), kChunkSize, kChunkSize};
  }

  // Its rectangle is one cell, which lies in one chunk. The layer's padding covers the rest of its picture.
  template <class Record = XSuperMapEntityData>
  Record NewEntity(int resource, Vector2 at, float scale, Quaternion rotation, int lod = kLodAll) {
    Record entity;
    // One counter serves all layers, so no two entities of the map share an id.
    entity.Eid = ++mLastEid;
    entity.ResId = resource;
    entity.Rect = {std::floor(at.x), std::floor(at.y), 1, 1};
    entity.Position = {Rounded(at.x), 0, Rounded(at.y)};
    entity.Scale = Vector3(Rounded(scale));
    entity.Rotation = rotation;
    entity.Lod = lod;
    return entity;
  }

  void PlaceDetail(int resource, Vector2 at, float scale) {
    XSuperMapEntityData detail = NewEntity(resource, at, scale, kFlat);
    // The nearer ones are drawn later.
    detail.SortingOrder = mLand.Size() - at.y;
    mDetails[ChunkAt(at)].push_back(detail);
  }

  void PlaceTown(Vector2 town) {
    const int chunk = ChunkAt(town);
    // The castle stands at the southern side of its footprint, 2.5 from the centre, but its
    // rectangle is put back on the town's own cell.
    mCastles[chunk].push_back(NewEntity(mCastle, town - Vector2(0, 2.5f), 1, kUpright));
    mCastles[chunk].back().Rect = {town.x, town.y, 1, 1};

    auto& square =
        mSquares[chunk].emplace_back(NewEntity<XSuperMapTerrainEntityData>(mSquare, town, 16, kFlat));
    square.Tex1Id = mCobbles;
    // The splat fills only its first channel, so only the first texture is set.
    square.Tex2Id = square.Tex3Id = square.Tex4Id = -1;
    square.SortingOrder = 1;

    auto& wall = mWalls[chunk].emplace_back(NewEntity<XSuperMapBlockEntityData>(mCastle, town, 1, kUpright));
    for (Vector2 corner : {Vector2(-1, -1), Vector2(-1, 1), Vector2(1, 1), Vector2(1, -1)})
      wall.pointList.push_back(town + corner * Vector2(4.5f, 2.5f));
    PlaceOutskirts(town);
  }

  void PlaceOutskirts(Vector2 town) {
    for (int y = -3; y <= 3; ++y) {
      for (int x = -3; x <= 3; ++x) {
        // Two steps east are 8.4 away, which makes a cottage; three are 12.6, a field. The corners
        // of the grid, at about 16, are too far out for either.
        const Vector2 at = town + Vector2(x * 4.2f, y * 3.4f);
        const Spot& spot = mLand.At(at);
        const float chance = mLand.Chance(at.x, at.y, Settlement);
        if (spot.townDistance < 6.5f || spot.townDistance > 13 || spot.roadDistance < 2.4f || chance > 0.85f)
          continue;
        if (spot.townDistance < 10) {
          // The roll that let the cottage through, at most 0.85, also shifts it by -0.5 to 0.35 on
          // both axes.
          PlaceDetail(mCottage, at + Vector2(chance - 0.5f), 2.4f);
        } else {
          mFields[ChunkAt(at)].emplace_back(NewEntity(mField, at, 3.2f, kFlat)).SortingOrder = 2;
        }
      }
    }
  }

  // At most one thing stands in each cell of a fine grid, somewhere near its middle.
  void PlaceNature(int chunk) {
    // 42 cells over 40 units make each about 0.95 wide. The jitter keeps to the middle nine
    // tenths, so a position never leaves its cell or its chunk.
    constexpr int kCells = 42;
    const Rect rect = ChunkRect(chunk);
    for (int cell = 0; cell < kCells * kCells; ++cell) {
      const auto chance = [&](Purpose purpose) { return mLand.Chance(chunk, cell, purpose); };
      const Vector2 inGrid =
          Vector2(cell % kCells, cell / kCells) + 0.05f + 0.9f * Vector2(chance(JitterX), chance(JitterY));
      const Vector2 at = Vector2(rect.x, rect.y) + inGrid * (rect.width / kCells);
      const Spot& spot = mLand.At(at);
      // Boats share the plants' roll, but ChoosePlant gives nothing below 0.06, so a cell never
      // gets both. A chunk of nothing but deep water has about 1764 * 0.0012 = 2 boats.
      if (spot.height < -0.15f && chance(Presence) < 0.0012f) PlaceDetail(mBoat, at, 2.6f);
      if (IsOnBorder(mLand, at)) continue;
      if (const auto plant = ChoosePlant(spot, chance(Presence), chance(Species))) {
        const float size = plant->size * (0.8f + 0.4f * chance(Stature));
        mPlants[chunk].push_back(NewEntity(int(plant->kind), at, size, kUpright, plant->lod));
      }
    }
  }

  // The chunks along the southern shore are connecting pieces, and all others tiles.
  void WriteBackground(int id) {
    const Rect rect = ChunkRect(id);
    const bool connects = rect.y == 0;
    const ResLayer layer = connects ? ResLayer::BGConnect : ResLayer::BackGround;
    const Image picture = DrawGround(mLand, {rect.x, rect.y});
    const int resource = AddPicture(fmt::format("Tiles/{}.png", id), picture, layer);
    if (connects)
      AddPicture(fmt::format("Heights/{}.png", id), picture.Converted(Engine::TextureFormat::R8), layer);

    XSuperMapThemeChunkData chunk;
    chunk.ThemeId = 1;
    chunk.ThemeType = connects ? ThemeMapType::ConnectBottom : ThemeMapType::ThemeMap;
    chunk.EntityArray = {NewEntity(resource, Vector2(rect.x, rect.y) + kChunkSize / 2.f, 1, kFlat)};
    // A tile fills its chunk, so the single cell from NewEntity is replaced.
    chunk.EntityArray[0].Rect = rect;
    WriteChunk(connects ? Layer::BGConnect : Layer::Tile, id, chunk, 1);
  }

  // The pointer to member lets one body fill whichever list the chunk type has. A chunk where
  // nothing was placed gets neither a file nor an entry in the summary.
  template <class Chunk, class Record>
  void WriteLayer(Layer layer, const ByChunk<Record>& placed, std::vector<Record> Chunk::*records) {
    for (const auto& [id, entities] : placed) {
      Chunk chunk;
      chunk.*records = entities;
      WriteChunk(layer, id, chunk, entities.size());
    }
  }

  template <class Chunk>
  void WriteChunk(Layer layer, int id, Chunk& chunk, int count) {
    chunk.ChunkId = id;
    const std::string path = fmt::format("{}Chunks/{}_{}.bytes", kFolder, Engine::ToText(layer), id);
    mOut.WriteText(path, Engine::ToJson(chunk));
    XSuperMapData& brief = *std::ranges::find(mSummary.MapBrief, layer, &XSuperMapData::Type);
    brief.Chunks.push_back({ChunkRect(id), id, count, path});
    ++brief.TotalChunks;
  }

  const Land& mLand;
  const Output& mOut;
  XSuperMapSummary mSummary;
  int mLastEid = 0;
  // Resource ids. That of a decoration is its kind.
  int mField, mCottage, mBoat, mCastle, mCobbles, mSquare;
  ByChunk<XSuperMapEntityData> mFields, mDetails, mCastles, mPlants;
  ByChunk<XSuperMapTerrainEntityData> mSquares;
  ByChunk<XSuperMapBlockEntityData> mWalls;
};

void WriteBitmaps(const Land& land, const Output& out) {
  const int size = land.Size();
  XBitmapWriter regions(XBitmapType::Byte, size, size, 1, 8, 0, 0);
  XBitmapWriter blocks(XBitmapType::Bit, size, size, 1, 1, 0, 0);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      // Whole-number division gives every cell of a plot the same region.
      regions.Write(x, y, RegionOfPlot(land, glm::ivec2(x, y) / kPlotSize));
      blocks.Write(x, y, !land.At(Vector2(x, y)).IsWalkable());
    }
  }
  out.Write(kFolder + "Region/Region.bytes", regions.GetBuffer());
  out.Write(kFolder + "Block/Block.bytes", blocks.GetBuffer());
}

}  // namespace

void WriteMap(const Land& land, const Output& out) {
  MapWriter(land, out).Write();
  WriteBitmaps(land, out);
  out.WriteText(kFolder + "Border/BorderData.bytes", Engine::ToJson(TraceBorders(land)));
  // Doubled braces stand for single ones in a format string, so a map of 80 begins with {"size":
  // 80.
  out.WriteText("Config/World.json",
                fmt::format(R"({{"size": {}, "towns": {}}})", land.Size(), Engine::ToJson(land.Towns())));
}

}  // namespace Frontier
