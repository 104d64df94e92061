/*
 * Registers the border records with the engine's reflection, each field marked as stored. They
 * nest: the info holds chunks, and a chunk holds points. A field added to a struct has to be added
 * to its Describe as well.
 */
#include "worldmap/data/XSuperMapBorderInfo.h"

#include "engine/script/Class.h"

namespace XFrameWork::SuperMap {

using Engine::Stored;

void BorderMeshPointData::Describe(Engine::Class<BorderMeshPointData>& c) {
  c.Field<&BorderMeshPointData::id>("id", Stored);
  c.Field<&BorderMeshPointData::index>("index", Stored);
  c.Field<&BorderMeshPointData::position>("position", Stored);
}
ENGINE_CLASS(BorderMeshPointData);

void XSuperMapBorderChunk::Describe(Engine::Class<XSuperMapBorderChunk>& c) {
  c.Field<&XSuperMapBorderChunk::chunkId>("chunkId", Stored);
  // IsOverlay compares these edges strictly: a chunk whose left is 100 does not overlap a view
  // that ends at x 100.
  c.Field<&XSuperMapBorderChunk::top>("top", Stored);
  c.Field<&XSuperMapBorderChunk::left>("left", Stored);
  c.Field<&XSuperMapBorderChunk::right>("right", Stored);
  c.Field<&XSuperMapBorderChunk::bottom>("bottom", Stored);
  c.Field<&XSuperMapBorderChunk::pointDatas>("pointDatas", Stored);
}
ENGINE_CLASS(XSuperMapBorderChunk);

void XSuperMapBorderInfo::Describe(Engine::Class<XSuperMapBorderInfo>& c) {
  // Rows count chunks along z and columns along x; chunkSize turns both into lengths.
  c.Field<&XSuperMapBorderInfo::row>("row", Stored);
  c.Field<&XSuperMapBorderInfo::col>("col", Stored);
  c.Field<&XSuperMapBorderInfo::chunkSize>("chunkSize", Stored);
  c.Field<&XSuperMapBorderInfo::borderWidth>("borderWidth", Stored);
  c.Field<&XSuperMapBorderInfo::chunks>("chunks", Stored);
}
ENGINE_CLASS(XSuperMapBorderInfo);

}  // namespace XFrameWork::SuperMap
