#pragma once

#include "engine/scene/SceneObject.h"
#include "worldmap/gizmos/XSuperMapRectGizmosData.h"

namespace XFrameWork::SuperMap {

// Collects a map's debug shapes for a tool to show. The client draws none of them.
class XSuperMapRectGizmos : public Engine::Component {
 public:
  GizmosDataPtr AddNewRect(int32_t id, Color color, const Engine::Rect& rect);
  GizmosDataPtr AddQuad(int32_t id, Color color, std::span<const Vector3> pointArr);
  // The first of that id, or null.
  GizmosDataPtr GetGizmos(int32_t id) const;
  // Keeps one red rectangle, of id -1.
  void UpdateViewRect(const Engine::Rect& rect);
  void RemoveGizmos(const GizmosDataPtr& data) { std::erase(rectList, data); }
  // All of that id.
  void RemoveGizmos(int32_t rectId);

  std::vector<GizmosDataPtr> rectList;

 private:
  GizmosDataPtr Add(GizmosDataPtr data, Color color);

  GizmosDataPtr mViewRectData;
};

}  // namespace XFrameWork::SuperMap
