/*
 * Gives the map's parts shared arithmetic, paths and meshes, and forwards their requests to the
 * current map. The module forwarders look up the module afresh on each call and hold it by shared
 * pointer until the call returns, so it outlives a map that ends meanwhile. LoadPrefab goes to
 * XSuperMapResource instead and looks up no map.
 */
#include "worldmap/XSuperMapHelper.h"

#include <fmt/format.h>

#include "engine/gfx/Mesh.h"
#include "engine/gfx/Sprite.h"
#include "resources/HeightTexture.h"
#include "worldmap/entities/XSuperMapEntityMgr.h"
#include "worldmap/gizmos/XSuperMapGizmosMgr.h"
#include "worldmap/resources/XSuperMapResMgr.h"
#include "worldmap/resources/XSuperMapResource.h"

namespace XFrameWork::SuperMap {
namespace {

// Unlike the forwarders below, the path builders cannot do without a current map, as its name is
// part of the path.
const std::string& CurrentName() { return Engine::Require(XSuperMap::Current, "the current map").name; }

}  // namespace

// Walks the longer axis one cell at a time and lets error decide when the shorter one follows.
// From (0, 0) to (4, 2) it draws (0, 0), (1, 1), (2, 1), (3, 2) and (4, 2); equal ends draw one
// cell.
void XSuperMapHelper::BresenhamLine(int32_t startX, int32_t startY, int32_t endX, int32_t endY,
                                    const std::function<void(int32_t, int32_t)>& OnDraw) {
  Engine::Vector2Int cell(startX, startY);
  const Engine::Vector2Int step(endX >= startX ? 1 : -1, endY >= startY ? 1 : -1);
  // Widened before subtracting, since the distance between two int32_t values can exceed their
  // range.
  const int64_t length[] = {std::abs(int64_t{endX} - startX), std::abs(int64_t{endY} - startY)};
  const int major = length[0] > length[1] ? 0 : 1;
  const int minor = 1 - major;

  OnDraw(cell.x, cell.y);
  int64_t error = 0;
  for (int64_t left = length[major]; left > 0; --left) {
    error += 2 * length[minor];
    // The drift is counted double, so reaching length[major] means half a cell, without fractions.
    if (error >= length[major]) {
      cell[minor] += step[minor];
      error -= 2 * length[major];
    }
    cell[major] += step[major];
    OnDraw(cell.x, cell.y);
  }
}

std::string XSuperMapHelper::GetBitmapDataPath(std::string_view name) {
  return Engine::Concat("Data/Map/", CurrentName(), '/', name);
}

std::string XSuperMapHelper::GetScriptablePath(std::string_view name) {
  return Engine::Concat(fmt::format(XSuperMapDefine::SO_DIR_PATH, CurrentName()), '/', name);
}

Handle<Engine::Mesh> XSuperMapHelper::CreateMesh(float width, float height) {
  const Handle<Engine::Mesh> mesh = Engine::Mesh::New();
  RebuildMesh(*mesh, width, height);
  return mesh;
}

void XSuperMapHelper::RebuildMesh(Engine::Mesh& mesh, float width, float height) {
  mesh.Clear();
  // Triangles and UVs refer to these four corners by their place in the list, so the three calls
  // must keep one order.
  mesh.SetPositions({{0, 0, 0}, {0, 0, height}, {width, 0, height}, {width, 0, 0}});
  mesh.SetTriangles({0, 1, 2, 0, 2, 3});
  mesh.SetUVs(0, {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
}

Vector4 XSuperMapHelper::GenSpriteST(const Handle<Engine::Sprite>& sprite) {
  // Scale 1 and offset 0 stand for the whole texture. Otherwise a 64 by 32 sprite at (128, 0) in a
  // 256 by 256 texture gives (0.25, 0.125, 0.5, 0).
  if (!sprite || !sprite->GetTexture()) return {1, 1, 0, 0};
  const Vector2 size = sprite->GetTexture()->Size();
  return {sprite->GetRect().Size() / size, sprite->GetRect().Min() / size};
}

std::string XSuperMapHelper::GetSpriteHeightTextureName(Engine::Sprite& sprite) {
  return HeightTexture::NameOf(sprite);
}

std::string XSuperMapHelper::GenHeightPath(const Handle<Engine::Sprite>& sprite, XSuperMapHeightSprite) {
  return HeightTexture::PathOf(sprite);
}

bool XSuperMapHelper::IsBackGround(XSuperMapDataType layerType) {
  using enum XSuperMapDataType;
  return layerType == Tile || layerType == Ground || layerType == Terrain || layerType == BGConnect;
}

void XSuperMapHelper::Listen(XSuperMapEventType eventType, XSuperMapEventListener::Handler callback) {
  if (XSuperMap::Current) XSuperMap::Current->Listener.Listen(eventType, std::move(callback));
}

void XSuperMapHelper::RemoveListener(XSuperMapEventType eventType,
                                     const XSuperMapEventListener::Handler& callback) {
  // Asks the map that is current now, which need not be the one listened to; the other drops its
  // listeners in Unint.
  if (XSuperMap::Current) XSuperMap::Current->Listener.Remove(eventType, callback);
}

void XSuperMapHelper::CreateEntity(const EntityDataPtr& data, const Handle<Transform>& root) {
  if (const auto entities = XSuperMap::CurrentModule<XSuperMapEntityMgr>())
    entities->CreateEntity(data, root);
}

void XSuperMapHelper::RemoveEntity(const XSuperMapEntityData& data) {
  if (const auto entities = XSuperMap::CurrentModule<XSuperMapEntityMgr>()) entities->RemoveEntity(data);
}

// Not a template, so that GetEntity in the header can cast the result without knowing the entity
// manager.
std::shared_ptr<ISuperMapEntity> XSuperMapHelper::FindEntity(int32_t eid) {
  const auto entities = XSuperMap::CurrentModule<XSuperMapEntityMgr>();
  return entities ? entities->GetEntity<ISuperMapEntity>(eid) : nullptr;
}

ResDataPtr XSuperMapHelper::GetResData(int32_t resId) {
  const auto resources = XSuperMap::CurrentModule<XSuperMapResMgr>();
  return resources ? resources->GetResData(resId) : nullptr;
}

void XSuperMapHelper::LoadRes(int32_t resId, const ResCallback& callback) {
  // Without a map the callback is not called, so a caller must not count on an answer.
  if (const auto resources = XSuperMap::CurrentModule<XSuperMapResMgr>()) resources->LoadRes(resId, callback);
}

void XSuperMapHelper::UnloadRes(int32_t resId, const ResCallback& callback) {
  if (const auto resources = XSuperMap::CurrentModule<XSuperMapResMgr>())
    resources->UnloadRes(resId, callback);
}

void XSuperMapHelper::LoadPrefab(std::string_view path,
                                 const Engine::Callback<void(const Handle<SceneObject>&)>& callback) {
  XSuperMapResource::Instance().LoadObject(std::string(path), callback);
}

GizmosDataPtr XSuperMapHelper::ShowGizmos(int32_t chunkId, const Engine::Rect& rect, Color color) {
  const auto gizmos = XSuperMap::CurrentModule<XSuperMapGizmosMgr>();
  return gizmos ? gizmos->AddGizmos(chunkId, rect, color) : nullptr;
}

GizmosDataPtr XSuperMapHelper::ShowGizmos(int32_t id, Color color, std::span<const Vector3> point4Arr) {
  const auto gizmos = XSuperMap::CurrentModule<XSuperMapGizmosMgr>();
  return gizmos ? gizmos->AddQuadGizmos(id, color, point4Arr) : nullptr;
}

// XQuadTree gives leaves under different parents the same ids, so it removes its rectangles by
// pointer and not by id.
void XSuperMapHelper::RemoveGizmos(const GizmosDataPtr& gizmosData) {
  if (const auto gizmos = XSuperMap::CurrentModule<XSuperMapGizmosMgr>()) gizmos->RemoveGizmos(gizmosData);
}

void XSuperMapHelper::RemoveGizmos(int32_t rectId) {
  if (const auto gizmos = XSuperMap::CurrentModule<XSuperMapGizmosMgr>()) gizmos->RemoveGizmos(rectId);
}

}  // namespace XFrameWork::SuperMap
