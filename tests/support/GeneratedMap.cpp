/*
 * Makes up a whole map in memory. The constructor fills the summary with resources and layers;
 * Serve then hands the loader fixed assets along with a callback that writes the summary or a
 * chunk file when its path is asked for. A chunk's records come from a random generator seeded by
 * type and chunk, so tests can call RecordsOf and compare the result with what was loaded.
 */
#include "support/GeneratedMap.h"

#include <random>

#include "engine/assets/BuiltinAssets.h"
#include "engine/assets/TextAsset.h"
#include "engine/gfx/Sprite.h"
#include "engine/reflect/Json.h"
#include "engine/scene/Template.h"
#include "render/gpuinst/XGPUInstConfig.h"
#include "render/gpuinst/XGPUInstSetting.h"

namespace Testing {

using namespace Engine;
using namespace XFrameWork;
using namespace SuperMap;

namespace {

using Kind = XSuperMapLayerType;
using Form = XSuperMapResType;

// The ids set aside for each chunk. A chunk with more records than this would run into the ids of
// the next.
constexpr int kIdsPerChunk = 1024;

// In the order of GeneratedMap::Res.
constexpr struct {
  const char* name;
  Kind layer;
  Form form;
  Color32 color;
} kResources[] = {
    {"Grass", Kind::BackGround, Form::Texture, {0, 128, 0}},
    {"Sand", Kind::BackGround, Form::SingleTexture, {255, 255, 0}},
    {"Shore", Kind::BGConnect, Form::Texture, {0, 255, 255}},
    {"ShoreHeight", Kind::BGConnect, Form::Texture, {0, 0, 0}},
    {"SplatA", Kind::Terrain, Form::Texture, {255, 0, 0, 0}},
    {"SplatB", Kind::Terrain, Form::Texture, {0, 128, 0, 0}},
    {"Rock", Kind::None, Form::Texture, {128, 128, 128}},
    {"Snow", Kind::None, Form::Texture, {255, 255, 255}},
    {"Road", Kind::Ground, Form::Sprite, {128, 64, 0}},
    {"Field", Kind::Ground, Form::SingleSprite, {255, 128, 0}},
    {"Flower", Kind::Detail, Form::Sprite, {255, 0, 255}},
    {"Cloud", Kind::Fog, Form::Sprite, {255, 255, 255}},
    {"Town", Kind::Object, Form::Prefab, {}},
    {"Oak", Kind::Decoration, Form::Sprite, {255, 0, 0}},
    {"Pine", Kind::Decoration, Form::Sprite, {0, 0, 255}},
};

// One row with a pixel for each colour. Point filtering keeps neighbours from blending, which
// matters for the two-colour "Trees" texture.
Handle<ImageTexture> TextureOf(const std::string& name, std::initializer_list<Color32> pixels) {
  Image image(pixels.size(), 1);
  int x = 0;
  for (Color32 pixel : pixels) image.Set(x++, 0, pixel);
  const auto texture = ImageTexture::New(std::move(image));
  texture->SetName(name);
  texture->filterMode = FilterMode::Point;
  return texture;
}

void ServeResources(ScriptedLoader& loader) {
  for (const auto& [title, layer, form, color] : kResources) {
    const std::string name = title;
    if (form == Form::Prefab) {
      loader.assets[name] = Template::Parse(R"({"name": "Town", "active": false})", name);
    } else if (form == Form::Sprite || form == Form::SingleSprite) {
      loader.assets[name] = Sprite::New(TextureOf(name, {color}), Sprite::Layout{{0, 0, 1, 1}, {0.5f, 0}, 1});
    } else {
      // Plain textures are stored with their extension, sprites and prefabs under the bare name.
      loader.assets[name + ".png"] = TextureOf(name, {color});
    }
  }
}

void ServeInstancing(ScriptedLoader& loader) {
  const auto atlas = NewAsset<XGPUInstAtlas>();
  // The left half of the texture is Oak, the right half Pine. This has to match the order of the
  // two pixels in "Trees" below.
  for (float left : {0.f, 0.5f}) {
    const float right = left + 0.5f;
    atlas->spriteArr.push_back({.name = left == 0 ? "Oak" : "Pine",
                                .uv = {{{left, 0}, {right, 0}, {left, 1}, {right, 1}}},
                                .width = 100,
                                .height = 100});
  }
  const auto config = NewAsset<XGPUInstConfig>();
  config->renderId = GeneratedMap::kRenderId;
  config->atlas = atlas;
  config->mesh = BuiltinAssets::Find<Mesh>("Map/Meshes/DecorationQuad.mesh");
  config->material = Material::New(BuiltinAssets::Find<Shader>("Map/Shaders/Decoration.shader"));
  config->material->SetMainTexture(
      TextureOf("Trees", {kResources[GeneratedMap::Oak].color, kResources[GeneratedMap::Pine].color}));
  loader.assets["Trees"] = config;

  const auto setting = NewAsset<XGPUInstSetting>();
  // The config lands at index 1, the value of kRenderId, and slot 0 stays empty. The name must
  // equal the key under which the config was stored above.
  setting->renderArray = {std::nullopt, RenderAsset{"Trees"}};
  loader.assets["GPUInstSetting"] = setting;
}

}  // namespace

GeneratedMap::GeneratedMap(int chunksAcross, int decorationsPerChunk)
    : mChunksAcross(chunksAcross), mDecorationsPerChunk(decorationsPerChunk) {
  const Rect area{0, 0, chunksAcross * kChunkSide, chunksAcross * kChunkSide};
  summary = {.MapRect = area,
             .Aspect = 1,
             .DesignOrth = 10,
             .AOIPadding = {12, 12},
             .LODDistance = {0, 20, 30, 40},
             .GPUInstRender = {0, kRenderId},
             .UpdateDistance = 2};
  for (const auto& [name, layer, form, color] : kResources) {
    // The size before the insertion is the row's index, so ids equal the enumerators of Res as
    // long as both lists keep the same order.
    summary.ResMap.push_back({.ResId = static_cast<int32_t>(summary.ResMap.size()),
                              .Name = name,
                              .Path = Concat("Art/", name, form == Form::Prefab ? ".prefab" : ".png"),
                              .RenderId = kRenderId,
                              .Layer = layer,
                              .ResType = form});
  }
  // Starts at 1 because value 0 gets no layer. The padding differs by type, so that layers can be
  // told apart.
  for (int type = 1; type < static_cast<int>(Type::MAX); ++type) {
    XSuperMapData layer{.MapRect = area, .AOIPadding = Vector2(type, 1), .Type = static_cast<Type>(type)};
    const int32_t count = layer.Type == Type::Decorate ? decorationsPerChunk : 1;
    for (int id = 0; id < chunksAcross * chunksAcross; ++id)
      layer.Chunks.push_back({RectOf(id), id, count, Concat("Chunks/", type, '_', id, ".bytes")});
    summary.MapBrief.push_back(std::move(layer));
  }
}

XSuperMapData& GeneratedMap::Layer(Type type) {
  // The result is not checked, so the type must be one that has a layer in the summary.
  return *std::ranges::find(summary.MapBrief, type, &XSuperMapData::Type);
}

void GeneratedMap::Serve(ScriptedLoader& loader) {
  ServeResources(loader);
  ServeInstancing(loader);
  // The callback holds `this`, so the map must stay alive and in place while the loader may still
  // ask for files.
  loader.source = [this](const std::string& path) -> ScriptedLoader::Asset {
    if (path == kSummaryPath) return NewAsset<TextAsset>(ToBytes(ToJson(summary)));
    int type, chunkId;
    // Reads back the paths that the constructor wrote: "Chunks/5_12.bytes" gives type 5 and chunk
    // 12. Other paths get null.
    if (std::sscanf(path.c_str(), "Chunks/%d_%d", &type, &chunkId) != 2) return nullptr;
    return NewAsset<TextAsset>(ToBytes(ChunkFile(static_cast<Type>(type), chunkId)));
  };
}

Rect GeneratedMap::RectOf(int chunkId) const {
  // Chunks are numbered row by row. With 3 across, chunk 5 is in column 2 of row 1, so its corner
  // is (80, 40). The integer division has to happen before the multiplication by the side.
  return {chunkId % mChunksAcross * kChunkSide, chunkId / mChunksAcross * kChunkSide, kChunkSide, kChunkSide};
}

GeneratedMap::Record GeneratedMap::Place(int32_t eid, int32_t resId, Rect rect) {
  Record record;
  record.Eid = eid;
  record.ResId = resId;
  record.Rect = rect;
  // The rectangle's y becomes the world's z: a rectangle at (80, 40) with side 4 is placed at (82,
  // 0, 42).
  record.Position = {rect.Center().x, 0, rect.Center().y};
  record.Scale = Vector3(1);
  // Relies on the order of Res: Town, Oak and Pine come last and go without the quarter turn that
  // the others get.
  record.Rotation = resId < Town ? FromEuler({90, 0, 0}) : Quaternion(1, 0, 0, 0);
  record.Lod = 15;
  record.Tex1Id = Rock;
  record.Tex2Id = Snow;
  record.Tex3Id = record.Tex4Id = -1;
  return record;
}

std::vector<GeneratedMap::Record> GeneratedMap::RecordsOf(Type type, int chunkId) const {
  if (records) return records(type, chunkId);
  // For each type from Tile on: how many, how large, and the two resources to choose from.
  const struct {
    int count;
    float side;
    Res one, other;
  } plans[] = {{1, kChunkSide, Grass, Sand},
               {6, 6, Road, Field},
               {8, 2, Flower, Cloud},
               {2, 4, Town, Town},
               {mDecorationsPerChunk, 1, Oak, Pine},
               {3, 16, SplatA, SplatB},
               {1, 8, Shore, Shore},
               {2, 4, Grass, Grass}};
  // Types count from 1 and the plans from 0, so this holds only for types 1 to 8.
  const auto& [count, side, one, other] = plans[static_cast<int>(type) - 1];

  // Keeps ids apart across types and chunks. With 2 chunks across, type 1 and chunk 3 start at (4
  // + 3) * 1024 = 7168, and type 2 and chunk 0 follow at 8192.
  const int32_t firstId = (static_cast<int>(type) * mChunksAcross * mChunksAcross + chunkId) * kIdsPerChunk;
  // The standard fixes this engine's sequence, while its distributions may differ between
  // libraries, hence the plain remainders below. Adding, dropping or reordering a draw changes all
  // records after it.
  std::mt19937 random(firstId);
  // In quarters, which floats hold exactly.
  const auto offset = [&, room = static_cast<unsigned>((kChunkSide - side) * 4) + 1] {
    // Keeps the rectangle inside its chunk. For side 2 there are 38 * 4 + 1 = 153 steps, from 0 to
    // 38; for a side as long as the chunk's, the offset is always 0.
    return random() % room / 4.f;
  };
  const Rect chunk = RectOf(chunkId);
  std::vector<Record> made;
  for (int i = 0; i < count; ++i) {
    const Res resource = random() % 2 ? one : other;
    // Braces evaluate from left to right, so x is drawn before y with every compiler.
    made.push_back(Place(firstId + i, resource, {chunk.x + offset(), chunk.y + offset(), side, side}));
    // About one record in four trades the 15 set by Place for a value from 0 to 15.
    if (random() % 4 == 0) made.back().Lod = random() % 16;
    if (random() % 2 == 0) std::swap(made.back().Tex1Id, made.back().Tex2Id);
  }
  return made;
}

std::string GeneratedMap::ChunkFile(Type type, int chunkId) const {
  const std::vector<Record> all = RecordsOf(type, chunkId);
  if (type == Type::Terrain) return ToJson(XSuperMapTerrainChunkData{{chunkId}, all});
  if (type == Type::Block) {
    XSuperMapBlockChunkData file{{chunkId}};
    for (const Record& record : all) {
      XSuperMapBlockEntityData& block = file.BlockArray.emplace_back();
      // Copies just the part that a block shares with a terrain record; the rest of the record is
      // dropped.
      static_cast<XSuperMapEntityData&>(block) = record;
      const Rect& r = record.Rect;
      // The corners go around the rectangle: for one from (0, 0) with side 4 they are (0, 0), (0,
      // 4), (4, 4) and (4, 0).
      block.pointList = {r.Min(), {r.x, r.YMax()}, r.Max(), {r.XMax(), r.y}};
    }
    return ToJson(file);
  }
  // Terrain and blocks have returned by now. Of the types left, Tile is marked ThemeMap and the
  // others ConnectTop.
  const ThemeMapType theme = type == Type::Tile ? ThemeMapType::ThemeMap : ThemeMapType::ConnectTop;
  return ToJson(XSuperMapThemeChunkData{{{chunkId}, {all.begin(), all.end()}}, 1000 + chunkId, theme});
}

}  // namespace Testing
