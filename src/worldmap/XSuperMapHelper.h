#pragma once

#include "engine/reflect/Json.h"
#include "worldmap/XSuperMap.h"
#include "worldmap/gizmos/XSuperMapRectGizmosData.h"
#include "worldmap/resources/ResLoader.h"

namespace Engine {
class Mesh;
class Sprite;
}  // namespace Engine

namespace XFrameWork::SuperMap {

enum class XSuperMapHeightSprite { Decoration, RPG, Build };

// The map's coordinates and small shared functions, and the way from any part of it to the current map's
// modules. Without a current map those do nothing, and give null or false.
class XSuperMapHelper {
 public:
  // The camera looks down at this angle, which squeezes the scene's z into edit z.
  static constexpr int32_t VIEW_ANGLE = 45;
  // Scene z to edit z, and back. They are not exact inverses, and map data is laid out with both.
  static constexpr float SIN45V = 0.7071f;
  static constexpr float SQRT2 = 1.4142135f;
  static constexpr float ENITITY_OFFSET_Y = -150;
  // -45 degrees about x.
  static constexpr Quaternion ENTITY_QUA45{0.9238795f, -0.3826834f, 0, 0};
  // Overlaps nothing.
  static constexpr Engine::Rect kNowhere{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                                         1, 1};

  // From edit to scene coordinates. What has a height moves along the camera's ray, and so stays on its spot.
  static Vector3 CorrectScenePos(Vector3 pos) { return {pos.x, pos.y, pos.z * SQRT2 - pos.y}; }
  static Engine::Rect RectAround(Vector2 center, Vector2 size) {
    return {center.x - size.x / 2, center.y - size.y / 2, size.x, size.y};
  }
  // Every cell of the line once, the end last.
  static void BresenhamLine(int32_t startX, int32_t startY, int32_t endX, int32_t endY,
                            const std::function<void(int32_t, int32_t)>& OnDraw);

  static std::string GetBitmapDataPath(std::string_view name);
  static std::string GetScriptablePath(std::string_view name);
  template <class T>
  static T DecodeMapData(std::string_view jsonStr) {
    return Engine::FromJson<T>(jsonStr);
  }
  template <class T>
  static std::string EncodeMapData(const T& data) {
    return Engine::ToJson(data);
  }

  // A quad on the ground, from the origin to (width, 0, height).
  static Handle<Engine::Mesh> CreateMesh(float width, float height);
  static void RebuildMesh(Engine::Mesh& mesh, float width, float height);
  // The sprite's scale and offset inside its texture.
  static Vector4 GenSpriteST(const Handle<Engine::Sprite>& sprite);
  static std::string GetSpriteHeightTextureName(Engine::Sprite& sprite);
  static std::string GenHeightPath(const Handle<Engine::Sprite>& sprite,
                                   XSuperMapHeightSprite heightType = XSuperMapHeightSprite::Decoration);
  static void Log(std::string_view /*msg*/) {}

  // The layers that do not wait for the resource preload.
  static bool IsBackGround(XSuperMapDataType layerType);
  static bool CheckInLod(int32_t mask) {
    return XSuperMap::Current && mask >> static_cast<int>(XSuperMap::Current->Lod) & 1;
  }

  static void Listen(XSuperMapEventType eventType, XSuperMapEventListener::Handler callback);
  static void RemoveListener(XSuperMapEventType eventType, const XSuperMapEventListener::Handler& callback);
  template <class... Value>
  static void Send(XSuperMapEventType eventType, Value... value) {
    if (const auto map = XSuperMap::Current) map->Listener.Send(eventType, std::move(value)...);
  }
  // Has the view worked out again at the next step.
  static void NoityAOI() { Send(XSuperMapEventType::SetAOIDirty); }

  static void CreateEntity(const EntityDataPtr& data, const Handle<Transform>& root);
  static void RemoveEntity(const XSuperMapEntityData& data);
  template <class T>
  static std::shared_ptr<T> GetEntity(int32_t eid) {
    return std::dynamic_pointer_cast<T>(FindEntity(eid));
  }

  static ResDataPtr GetResData(int32_t resId);
  static void LoadRes(int32_t resId, const ResCallback& callback);
  static void UnloadRes(int32_t resId, const ResCallback& callback);
  // Answers with a new, active copy of the template, or with null.
  static void LoadPrefab(std::string_view path,
                         const Engine::Callback<void(const Handle<SceneObject>&)>& callback);

  static GizmosDataPtr ShowGizmos(int32_t chunkId, const Engine::Rect& rect, Color color);
  static GizmosDataPtr ShowGizmos(int32_t id, Color color, std::span<const Vector3> point4Arr);
  static void RemoveGizmos(const GizmosDataPtr& gizmosData);
  static void RemoveGizmos(int32_t rectId);

 private:
  static std::shared_ptr<ISuperMapEntity> FindEntity(int32_t eid);
};

}  // namespace XFrameWork::SuperMap
