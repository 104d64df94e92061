/*
 * Gives the editor's bitmap records an id derived from their content, copies them field by field,
 * and registers them for storage. A new field has to go into both CopyInto and Describe, or it is
 * lost on one of the two ways.
 */
#include "worldmap/editor/BitmapData.h"

#include "engine/base/Unicode.h"
#include "engine/math/Math.h"
#include "engine/script/Class.h"

namespace XFrameWork::SuperMap::Editor::Data {

// Sums wrap round as the editor's 32-bit integers do.
void BitmapData::GenAutoId() {
  // Unsigned, because signed overflow is undefined in C++. A type of value 2, offset (10, 20),
  // size (5, 5) and the name "ab" give 2 + 15 + 25 + 97 + 98 = 237. Being a plain sum, it is the
  // same for "ba".
  uint32_t id = static_cast<uint32_t>(BitmapType);
  id += static_cast<uint32_t>(Engine::ToInt(static_cast<double>(Offset.x + MeshSize.x)));
  id += static_cast<uint32_t>(Engine::ToInt(static_cast<double>(Offset.y + MeshSize.y)));
  // Without a name the id rests on the type, offset and size alone.
  if (Bitmap) {
    for (char16_t unit : Engine::ToUtf16(*Bitmap)) id += unit;
  }
  ChunkId = static_cast<int32_t>(id);
}

void BitmapData::CopyInto(BitmapData& to) const {
  // The copy keeps the id, even if its fields are changed later, until GenAutoId runs on it.
  to.ChunkId = ChunkId;
  to.Bitmap = Bitmap;
  to.Offset = Offset;
  to.MeshSize = MeshSize;
  to.TexSize = TexSize;
  to.BitmapType = BitmapType;
}

void TerrainBitmapData::CopyInto(BitmapData& to) const {
  BitmapData::CopyInto(to);
  // A target that is a plain BitmapData has no place for the textures, and takes just the common
  // fields.
  if (auto* terrain = dynamic_cast<TerrainBitmapData*>(&to)) {
    terrain->Texture1 = Texture1;
    terrain->Texture2 = Texture2;
    terrain->Texture3 = Texture3;
    terrain->Texture4 = Texture4;
    terrain->Tilling = Tilling;
  }
}

ENGINE_ENUM(XSuperMapBitmapType, "", None, Region, Block, Res, Terrain, Test);

void BitmapData::Describe(Engine::Class<BitmapData>& c) {
  using Engine::Stored;
  c.Field<&BitmapData::ChunkId>("ChunkId", Stored);
  c.Field<&BitmapData::Bitmap>("Bitmap", Stored);
  c.Field<&BitmapData::Offset>("Offset", Stored);
  c.Field<&BitmapData::MeshSize>("MeshSize", Stored);
  c.Field<&BitmapData::TexSize>("TexSize", Stored);
  c.Field<&BitmapData::BitmapType>("BitmapType", Stored);
}
ENGINE_CLASS(BitmapData);

void TerrainBitmapData::Describe(Engine::Class<TerrainBitmapData, BitmapData>& c) {
  using Engine::Stored;
  c.Field<&TerrainBitmapData::Texture1>("Texture1", Stored);
  c.Field<&TerrainBitmapData::Texture2>("Texture2", Stored);
  c.Field<&TerrainBitmapData::Texture3>("Texture3", Stored);
  c.Field<&TerrainBitmapData::Texture4>("Texture4", Stored);
  c.Field<&TerrainBitmapData::Tilling>("Tilling", Stored);
}
ENGINE_CLASS(TerrainBitmapData);

}  // namespace XFrameWork::SuperMap::Editor::Data
