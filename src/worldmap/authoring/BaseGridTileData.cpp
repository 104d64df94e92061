/*
 * Moves the authored values of map items between records, exported map data and the fields
 * registered with the engine. Tiles and placed items are filled through the shared setters of the
 * base record, which also stamp the layer kind of the record being filled; derived setters then
 * add what is their own. Exports build a new object on each call and leave the record unchanged,
 * but they hand out the record's own level-of-detail array. Free placement is not exported here,
 * so the caller has to add it to what a decoration, detail or object returns.
 */
#include "worldmap/authoring/BaseGridTileData.h"

#include "engine/base/Error.h"
#include "engine/script/Class.h"

namespace XFrameWork::Authoring {
namespace {

using Helper = XSuperMapCommonHelper;

// A null array counts as an empty one.
bool SameBytes(const ByteArray& a, const ByteArray& b) {
  // Static, so that the references picked below always have a living vector to bind to.
  static const std::vector<uint8_t> kNone;
  return (a ? *a : kNone) == (b ? *b : kNone);
}

// Null becomes a new empty array, so a record filled this way owns a non-null array that no other
// record can change.
ByteArray CopyOrEmpty(const ByteArray& lods) { return lods ? NewArray(*lods) : NewArray<uint8_t>(); }

template <class Record>
const Record& SameClass(const BaseGridTileData& data) {
  // The cast also accepts classes derived from Record, and fails for sibling kinds that merely
  // share the base.
  const auto* same = dynamic_cast<const Record*>(&data);
  if (!same) throw Engine::TypeError("the record to copy from is of another kind of item");
  return *same;
}

// Callers ask for the placement before they write anything, so a missing one throws with the
// record still as it was.
const XSuperMapResData& PlacementOf(const std::shared_ptr<XSuperMapResData>& resData) {
  if (!resData) throw Engine::ArgumentError("data", "has no resData");
  return *resData;
}

// Its name, or its resource name when it has none.
Text ExportName(const BaseGridTileData& data) {
  // A null name and an empty one are treated alike.
  return data.Name && !data.Name->empty() ? data.Name : data.TileRes;
}

}  // namespace

// Goes through the virtual overload, so an override of the positioned copy also applies here.
void BaseGridTileData::SetData(const BaseGridTileData& data) { SetData(data.TileX, data.TileZ, data); }

void BaseGridTileData::SetData(int32_t x, int32_t z, const BaseGridTileData& data) {
  TileX = x;
  TileZ = z;
  TileRes = data.TileRes;
  RenderLayer = data.RenderLayer;
  Order = data.Order;
  Batch = data.Batch;
  Clear = data.Clear;
  Block = data.Block;
  UseLod = data.UseLod;
  Custom = data.Custom;
  Lods = CopyOrEmpty(data.Lods);
  // Taken from this record's class, never from `data`: a ground tile (2) copied into a ConnectData
  // gives 11. It comes last but depends on none of the values above.
  Layer = GetLayerType();
}

// Leaves UseLod, Lods, Custom, Name and Depth untouched. Callers that read those from a record
// must set them after this call.
void BaseGridTileData::SetData(int32_t x, int32_t z, Text res, int32_t renderlayer, int32_t order,
                               int32_t block, int32_t batch, int32_t clear) {
  TileX = x;
  TileZ = z;
  TileRes = std::move(res);
  RenderLayer = renderlayer;
  Order = order;
  Block = block;
  Batch = batch;
  Clear = clear;
  Layer = GetLayerType();
}

void BaseGridTileData::SetUseLod(bool useLod, ByteArray lods) {
  UseLod = useLod;
  // A null array is kept as null; SameBytes and CopyOrEmpty both read that as no levels.
  Lods = std::move(lods);
}

void GridData::SetConfigData(const XSuperMapTileData& data) {
  if (!data.pos) throw Engine::ArgumentError("data", "has no tile position");
  // The position's y is the tile row, so it ends up in TileZ.
  SetConfigData(data.pos->x, data.pos->y, data);
}

void GridData::SetConfigData(int32_t x, int32_t y, const XSuperMapTileData& data) {
  RenderLayer = static_cast<int32_t>(Helper::GetEnumByName<XSuperMapRenderLayerType>(data.layer));
  // This overload takes no level-of-detail values, which is why the two lines below set them
  // separately.
  SetData(x, y, data.res, RenderLayer, data.order, data.block, data.batch, data.clear);
  UseLod = Helper::ValueToBool(data.useLod);
  Lods = CopyOrEmpty(data.lods);
}

bool GridData::CheckDefaultData(const XSuperMapTileData* defaultData) const {
  if (!defaultData) return false;
  const XSuperMapTileData& d = *defaultData;
  // The record's layer is text, so the number is turned into text before comparing. The flag
  // compares as 0 or 1, and a null `lods` equals an empty one.
  return TileRes == d.res && Order == d.order && Block == d.block && Clear == d.clear &&
         Text(Helper::NameOrNumber<XSuperMapRenderLayerType>(RenderLayer)) == d.layer &&
         uint8_t{UseLod} == d.useLod && SameBytes(Lods, d.lods);
}

// Builds on the export without a position, so a field added there reaches both forms.
std::shared_ptr<XSuperMapTileData> GridData::ExportMapData() const {
  auto data = ExportDefalutData();
  data->pos = Helper::GetTilePosData(TileX, TileZ);
  return data;
}

std::shared_ptr<XSuperMapTileData> GridData::ExportDefalutData() const {
  auto data = std::make_shared<XSuperMapTileData>();
  data->res = TileRes;
  data->order = Order;
  data->block = Block;
  data->batch = Batch;
  data->clear = Clear;
  data->data = Custom;
  // Only members of the enum have a name here; CheckDefaultData, by contrast, falls back to the
  // number for other values.
  data->layer = Helper::GetEnumName(static_cast<XSuperMapRenderLayerType>(RenderLayer));
  data->useLod = UseLod ? 1 : 0;
  // The same array, not a copy: changing it in place through the export also changes this record.
  data->lods = Lods;
  return data;
}

void BackGroundData::SetConfigData(const XSuperMapBackGroundData& data) {
  if (!data.pos) throw Engine::ArgumentError("data", "has no tile position");
  // Passing the current RenderLayer back in is what keeps it. The block value is reset to 0.
  SetData(data.pos->x, data.pos->y, data.res, RenderLayer, data.order, 0, data.batch, data.clear);
  UseLod = Helper::ValueToBool(data.useLod);
  Lods = CopyOrEmpty(data.lods);
}

template <class Export, int32_t Kind>
void PlacedItemData<Export, Kind>::SetData(const BaseGridTileData& data) {
  BaseGridTileData::SetData(data);
  // Export and Kind are part of the type, so a detail record fails this cast when copied into a
  // decoration, although both have a ResType.
  ResType = SameClass<PlacedItemData>(data).ResType;
}

template <class Export, int32_t Kind>
void PlacedItemData<Export, Kind>::SetConfigData(const Export& data) {
  const XSuperMapResData& placed = PlacementOf(data.resData);
  RenderLayer = static_cast<int32_t>(Helper::GetEnumByName<XSuperMapRenderLayerType>(placed.layer));
  // Freely placed items have no tile of their own, so tile position and block become 0. ResType,
  // Depth and the level-of-detail values keep what they had.
  BaseGridTileData::SetData(0, 0, placed.res, RenderLayer, placed.order, 0, placed.batch, data.clear);
}

template <class Export, int32_t Kind>
std::shared_ptr<Export> PlacedItemData<Export, Kind>::ExportMapData() const {
  // Order, batch and render layer are left out here, because they travel with the placement that
  // XSuperMapBaseTile::WorldResData builds.
  auto data = std::make_shared<Export>();
  data->name = ExportName(*this);
  data->clear = Clear;
  data->depth = Depth;
  data->useLod = UseLod ? 1 : 0;
  data->lods = Lods;
  return data;
}

// The template's members are defined in this source file, so each pair used elsewhere must be
// instantiated here. The arguments have to match the bases of DecorateData and DetailData; a new
// placed kind needs a line of its own.
template struct PlacedItemData<XSuperMapDecorationData, 4>;
template struct PlacedItemData<XSuperMapDetailData, 3>;

void ObjectData::SetData(const BaseGridTileData& data) {
  BaseGridTileData::SetData(data);
  // Runs after the shared copy, so a record of another kind throws with the shared fields already
  // overwritten.
  const ObjectData& same = SameClass<ObjectData>(data);
  ObjectId = same.ObjectId;
  ObjectType = same.ObjectType;
}

void ObjectData::SetData(Text objectId, int32_t objectType) {
  ObjectId = std::move(objectId);
  ObjectType = objectType;
}

void ObjectData::SetConfigData(const XSuperMapObjectData& data) {
  const XSuperMapResData& placed = PlacementOf(data.resData);
  // As for decorations, tile position and block become 0. ObjectId and ObjectType are not read
  // from `data` and keep their values.
  SetData(0, 0, placed.res,
          static_cast<int32_t>(Helper::GetEnumByName<XSuperMapRenderLayerType>(placed.layer)), placed.order,
          0, placed.batch, data.clear);
}

// Unlike decorations and details, objects also export their custom text and their type; ObjectId
// stays in the record.
std::shared_ptr<XSuperMapObjectData> ObjectData::ExportMapData() const {
  auto data = std::make_shared<XSuperMapObjectData>();
  data->name = ExportName(*this);
  data->clear = Clear;
  data->data = Custom;
  data->type = ObjectType;
  data->depth = Depth;
  data->useLod = UseLod ? 1 : 0;
  data->lods = Lods;
  return data;
}

// Fills only the building's own fields. The shared ones, such as Order or TileRes, keep their
// values.
void BuildData::SetData(int32_t regionId, int32_t buildId, Text res, Vector2 pos, Vector2 size) {
  RegionId = regionId;
  BuildId = buildId;
  BuildRes = std::move(res);
  BuildPos = pos;
  BuildSize = size;
}

std::shared_ptr<XSuperMapBuildData> BuildData::ExportData() const {
  auto data = std::make_shared<XSuperMapBuildData>();
  // SetData has no argument for TileId, so it is 0 unless the field was set directly.
  data->TileId = TileId;
  data->BuildId = BuildId;
  data->BuildRes = BuildRes;
  data->BuildPos = BuildPos;
  data->BuildSize = BuildSize;
  return data;
}

std::shared_ptr<EventData> EventData::GetData(int32_t levelId, int32_t eventId, int32_t eventType,
                                              Vector2 pos, Vector2 campPos, Text res) {
  auto data = std::make_shared<EventData>();
  data->SetData(levelId, eventId, eventType, pos, campPos, std::move(res));
  return data;
}

void EventData::SetData(int32_t levelId, int32_t eventId, int32_t eventType, Vector2 pos, Vector2 campPos,
                        Text res) {
  LevelId = levelId;
  EventId = eventId;
  EventType = eventType;
  EventPos = pos;
  CampPos = campPos;
  EventRes = std::move(res);
}

std::shared_ptr<EventData> EventData::Clone() const {
  // Carries over the six event values only; the shared fields of the copy start at their defaults.
  return GetData(LevelId, EventId, EventType, EventPos, CampPos, EventRes);
}

// EventRes is not part of the export.
std::shared_ptr<XSuperMapLevelEventData> EventData::ExportData() const {
  auto data = std::make_shared<XSuperMapLevelEventData>();
  data->LevelId = LevelId;
  data->EventId = EventId;
  data->EventType = EventType;
  data->EventPos = EventPos;
  data->CampPos = CampPos;
  return data;
}

// The names are separate strings, so renaming a member does not rename the registered field.
// Derived classes name their base in the Class type and register only what they add.
void BaseGridTileData::Describe(Engine::Class<BaseGridTileData>& c) {
  using Engine::Stored;
  c.Field<&BaseGridTileData::TileX>("TileX", Stored);
  c.Field<&BaseGridTileData::TileZ>("TileZ", Stored);
  c.Field<&BaseGridTileData::Name>("Name", Stored);
  c.Field<&BaseGridTileData::TileRes>("TileRes", Stored);
  c.Field<&BaseGridTileData::Layer>("Layer", Stored);
  c.Field<&BaseGridTileData::RenderLayer>("RenderLayer", Stored);
  c.Field<&BaseGridTileData::Order>("Order", Stored);
  c.Field<&BaseGridTileData::Batch>("Batch", Stored);
  c.Field<&BaseGridTileData::Clear>("Clear", Stored);
  c.Field<&BaseGridTileData::Block>("Block", Stored);
  c.Field<&BaseGridTileData::Depth>("Depth", Stored);
  c.Field<&BaseGridTileData::UseLod>("UseLod", Stored);
  c.Field<&BaseGridTileData::Lods>("Lods", Stored);
  c.Field<&BaseGridTileData::Custom>("Custom", Stored);
}
ENGINE_CLASS(BaseGridTileData);

void GridData::Describe(Engine::Class<GridData, BaseGridTileData>&) {}
ENGINE_CLASS(GridData);
void BackGroundData::Describe(Engine::Class<BackGroundData, GridData>&) {}
ENGINE_CLASS(BackGroundData);
void ConnectData::Describe(Engine::Class<ConnectData, GridData>&) {}
ENGINE_CLASS(ConnectData);

void DecorateData::Describe(Engine::Class<DecorateData, BaseGridTileData>& c) {
  // PlacedItemData is not named as a base in the Class type, so ResType is registered here and
  // again for DetailData.
  c.Field<&DecorateData::ResType>("ResType", Engine::Stored);
}
ENGINE_CLASS(DecorateData);

void DetailData::Describe(Engine::Class<DetailData, BaseGridTileData>& c) {
  c.Field<&DetailData::ResType>("ResType", Engine::Stored);
}
ENGINE_CLASS(DetailData);

void ObjectData::Describe(Engine::Class<ObjectData, BaseGridTileData>& c) {
  c.Field<&ObjectData::ObjectId>("ObjectId", Engine::Stored);
  c.Field<&ObjectData::ObjectType>("ObjectType", Engine::Stored);
}
ENGINE_CLASS(ObjectData);

void BuildData::Describe(Engine::Class<BuildData, BaseGridTileData>& c) {
  using Engine::Stored;
  c.Field<&BuildData::TileId>("TileId", Stored);
  c.Field<&BuildData::BuildId>("BuildId", Stored);
  c.Field<&BuildData::RegionId>("RegionId", Stored);
  c.Field<&BuildData::BuildRes>("BuildRes", Stored);
  c.Field<&BuildData::BuildPos>("BuildPos", Stored);
  c.Field<&BuildData::BuildSize>("BuildSize", Stored);
}
ENGINE_CLASS(BuildData);

void EventData::Describe(Engine::Class<EventData, BaseGridTileData>& c) {
  using Engine::Stored;
  c.Field<&EventData::LevelId>("LevelId", Stored);
  c.Field<&EventData::EventType>("EventType", Stored);
  c.Field<&EventData::EventId>("EventId", Stored);
  c.Field<&EventData::EventRes>("EventRes", Stored);
  c.Field<&EventData::EventPos>("EventPos", Stored);
  c.Field<&EventData::CampPos>("CampPos", Stored);
}
ENGINE_CLASS(EventData);

void BlockTileData::Describe(Engine::Class<BlockTileData, BaseGridTileData>& c) {
  c.Field<&BlockTileData::blockId>("blockId", Engine::Stored);
}
ENGINE_CLASS(BlockTileData);

}  // namespace XFrameWork::Authoring
