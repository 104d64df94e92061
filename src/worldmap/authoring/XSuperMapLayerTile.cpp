/*
 * Keeps the settings of a chunk's layer as an authoring record and carries them to and from the
 * map's exported form. On import, XSuperMapLayerTile unpacks an XSuperMapLayerData into its
 * LayerData and, if the flag and the tile are both there, into a default GridData. On export the
 * layer record is converted first and the default tile is then attached to the result. Records
 * hold enum values as numbers, while the exported form names the layer kind and the render layer.
 * LayerBaseData is a smaller record, for components built on XSuperMapLayerBaseTile.
 */
#include "worldmap/authoring/XSuperMapLayerTile.h"

#include "engine/base/Strings.h"
#include "engine/scene/SceneObject.h"
#include "engine/script/Class.h"
#include "worldmap/authoring/XSuperMapChunkTile.h"
#include "worldmap/data/XSuperMapSummary.h"

namespace XFrameWork::Authoring {
namespace {

using Helper = XSuperMapCommonHelper;
using SuperMap::XSuperMapLayerType;

int32_t RenderLayerOf(const Text& name) {
  return static_cast<int32_t>(Helper::GetEnumByName<XSuperMapRenderLayerType>(name));
}

}  // namespace

// Reads nothing from the object it is called on; Clone passes that object's fields in. The result
// is a plain LayerBaseData, so a derived record must override this or Clone to keep fields of its
// own when copied.
std::shared_ptr<LayerBaseData> LayerBaseData::GetData(int32_t chunkId, int32_t layer, Text custom) const {
  auto data = std::make_shared<LayerBaseData>();
  data->SetData(chunkId, layer, std::move(custom));
  return data;
}

void LayerBaseData::SetData(int32_t chunkId, int32_t layer, Text custom) {
  ChunkId = chunkId;
  Layer = layer;
  Custom = std::move(custom);
}

std::shared_ptr<XSuperMapLayerData> LayerBaseData::ExportMapData() const {
  auto data = std::make_shared<XSuperMapLayerData>();
  data->name = Helper::GetEnumName(static_cast<XSuperMapLayerType>(Layer));
  data->data = Custom;
  return data;
}

// Without a record the text is dropped, unlike in XSuperMapLayerTile, whose SetCustom makes the
// record first.
void XSuperMapLayerBaseTile::SetCustom(Text custom) {
  if (mapData) mapData->Custom = std::move(custom);
}

std::shared_ptr<LayerData> LayerData::GetData(int32_t chunkId, int32_t layer, int32_t renderLayer,
                                              int32_t order, bool useDefault, Text custom) {
  auto data = std::make_shared<LayerData>();
  data->SetData(chunkId, layer, renderLayer, order, useDefault, std::move(custom));
  return data;
}

void LayerData::SetData(int32_t chunkId, int32_t layer, int32_t renderLayer, int32_t order, bool useDefault,
                        Text custom) {
  ChunkId = chunkId;
  Layer = layer;
  RenderLayer = renderLayer;
  Order = order;
  UseDefaultTile = useDefault;
  Custom = std::move(custom);
}

// The chunk id is not written, so an import has to be given it. `type` repeats the kind as a
// number, and that is what the import reads, not `name`. The default tile is added by
// XSuperMapLayerTile::ExportMapData, because this record does not hold it.
std::shared_ptr<XSuperMapLayerData> LayerData::ExportMapData() const {
  auto data = std::make_shared<XSuperMapLayerData>();
  data->name = Helper::GetEnumName(static_cast<XSuperMapLayerType>(Layer));
  data->layer = Helper::GetEnumName(static_cast<XSuperMapRenderLayerType>(RenderLayer));
  data->order = Order;
  data->type = Layer;
  data->useDefaultTile = UseDefaultTile ? 1 : 0;
  data->data = Custom;
  return data;
}

LayerData& XSuperMapLayerTile::EnsureData() {
  if (!mapData) mapData = std::make_shared<LayerData>();
  return *mapData;
}

GridData& XSuperMapLayerTile::EnsureDefaultTile() {
  if (!defaultTileData) defaultTileData = std::make_shared<GridData>();
  return *defaultTileData;
}

void XSuperMapLayerTile::OnValidate() {
  LayerData& data = EnsureData();
  EnsureDefaultTile();
  if (data.ChunkId <= 0) {
    const Handle<Engine::Transform> parent = GetTransform()->Parent();
    const auto chunk = parent ? parent->GetComponent<XSuperMapChunkTile>() : nullptr;
    // A parent without a chunk tile, or a chunk tile without a record, leaves the id unset, so the
    // next validation tries again.
    if (chunk && chunk->mapData) data.ChunkId = chunk->mapData->ChunkId;
  }
  if (data.Layer <= 0) {
    // An object called "Layer_Abc" is looked up as "Abc".
    const std::string kind = Engine::ReplaceAll(GetSceneObject()->Name(), "Layer_", "");
    data.Layer = static_cast<int32_t>(Helper::GetEnumByName<XSuperMapLayerType>(kind));
  }
}

// The arguments win over the ids stored in `data`, so a record taken from another chunk gets the
// id given here. A null leaves the present record as it is.
void XSuperMapLayerTile::SetLayerData(int32_t chunkId, int32_t layer,
                                      const std::shared_ptr<LayerData>& data) {
  if (!data) return;
  SetLayerData(chunkId, layer, data->RenderLayer, data->Order, data->UseDefaultTile, data->Custom);
}

void XSuperMapLayerTile::SetLayerData(int32_t chunkId, int32_t,
                                      const std::shared_ptr<XSuperMapLayerData>& data) {
  if (!data) return;
  // Any value but 1 is no default tile.
  const bool useDefault = data->useDefaultTile == 1;
  SetLayerData(chunkId, data->type, RenderLayerOf(data->layer), data->order, useDefault, data->data);
  // An earlier default tile is not cleared here. With the flag off, GetLayerDefaultData holds it
  // back; with the flag on and no tile in the record, it stays in use.
  if (!useDefault || !data->defaultTile) return;
  const XSuperMapTileData& tile = *data->defaultTile;
  SetLayerDefaultData(tile.res, RenderLayerOf(tile.layer), tile.order, tile.block, tile.batch, tile.clear,
                      tile.data);
  SetLayerDefaultLods(Helper::ValueToBool(tile.useLod), tile.lods);
}

void XSuperMapLayerTile::SetLayerData(int32_t chunkId, int32_t layer, int32_t renderLayer, int32_t order,
                                      bool useDefault, Text custom) {
  EnsureData().SetData(chunkId, layer, renderLayer, order, useDefault, std::move(custom));
}

void XSuperMapLayerTile::SetLayerDefaultData(const std::shared_ptr<GridData>& data) {
  if (!data) return;
  SetLayerDefaultData(data->TileRes, data->RenderLayer, data->Order, data->Block, data->Batch, data->Clear,
                      data->Custom);
  SetLayerDefaultLods(data->UseLod, data->Lods);
}

// The custom text is kept too: without it an exported default tile would come back without its text.
void XSuperMapLayerTile::SetLayerDefaultData(Text res, int32_t renderLayer, int32_t order, int32_t block,
                                             int32_t batch, int32_t clear, Text custom) {
  GridData& tile = EnsureDefaultTile();
  tile.SetData(0, 0, std::move(res), renderLayer, order, block, batch, clear);
  tile.Custom = std::move(custom);
}

void XSuperMapLayerTile::SetLayerDefaultLods(bool useLod, ByteArray lods) {
  EnsureDefaultTile().SetUseLod(useLod, std::move(lods));
}

// Cannot be const: a layer that uses a default tile but has none yet gets a fresh one to export. A
// tile held while the flag is off stays stored but is not given out.
std::shared_ptr<XSuperMapTileData> XSuperMapLayerTile::GetLayerDefaultData() {
  if (!mapData || !mapData->UseDefaultTile) return nullptr;
  return EnsureDefaultTile().ExportDefalutData();
}

std::shared_ptr<XSuperMapLayerData> XSuperMapLayerTile::ExportMapData() {
  if (!mapData) return nullptr;
  auto data = mapData->ExportMapData();
  if (data->useDefaultTile == 1) data->defaultTile = GetLayerDefaultData();
  return data;
}

// The strings are separate from the member names, so renaming a member alone does not change the
// name it is registered under.
void LayerBaseData::Describe(Engine::Class<LayerBaseData>& c) {
  using Engine::Stored;
  c.Field<&LayerBaseData::ChunkId>("ChunkId", Stored);
  c.Field<&LayerBaseData::Layer>("Layer", Stored);
  c.Field<&LayerBaseData::Custom>("Custom", Stored);
}
ENGINE_CLASS(LayerBaseData);

void XSuperMapLayerBaseTile::Describe(Engine::Class<XSuperMapLayerBaseTile, Engine::Component>& c) {
  c.Field<&XSuperMapLayerBaseTile::mapData>("mapData", Engine::Stored);
  // The pointer is to a virtual method, so a derived component's override is the one that runs.
  c.Message<&XSuperMapLayerBaseTile::OnValidate>("OnValidate");
}
ENGINE_CLASS(XSuperMapLayerBaseTile);

void LayerData::Describe(Engine::Class<LayerData>& c) {
  using Engine::Stored;
  c.Field<&LayerData::ChunkId>("ChunkId", Stored);
  c.Field<&LayerData::RenderLayer>("RenderLayer", Stored);
  c.Field<&LayerData::Layer>("Layer", Stored);
  c.Field<&LayerData::Order>("Order", Stored);
  c.Field<&LayerData::UseDefaultTile>("UseDefaultTile", Stored);
  c.Field<&LayerData::Custom>("Custom", Stored);
}
ENGINE_CLASS(LayerData);

void XSuperMapLayerTile::Describe(Engine::Class<XSuperMapLayerTile, Engine::Component>& c) {
  c.Field<&XSuperMapLayerTile::mapData>("mapData", Engine::Stored);
  c.Field<&XSuperMapLayerTile::defaultTileData>("defaultTileData", Engine::Stored);
  c.Message<&XSuperMapLayerTile::OnValidate>("OnValidate");
}
ENGINE_CLASS(XSuperMapLayerTile);

}  // namespace XFrameWork::Authoring
