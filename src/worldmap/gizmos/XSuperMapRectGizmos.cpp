/*
 * Keeps debug shapes in one public list, in the order they were added. Rectangles and quads both
 * become a shared record that Add colours, stores and returns, so a caller can change a shape
 * later through the pointer it got. Ids need not be unique: lookup gives the first match, while
 * removal by id takes out all matches.
 */
#include "worldmap/gizmos/XSuperMapRectGizmos.h"

#include "engine/script/Class.h"

namespace XFrameWork::SuperMap {

GizmosDataPtr XSuperMapRectGizmos::AddNewRect(int32_t id, Color color, const Engine::Rect& rect) {
  return Add(std::make_shared<XSuperMapRectGizmosData>(id, rect), color);
}

GizmosDataPtr XSuperMapRectGizmos::AddQuad(int32_t id, Color color, std::span<const Vector3> pointArr) {
  return Add(std::make_shared<XSuperMapRectGizmosData>(id, pointArr), color);
}

GizmosDataPtr XSuperMapRectGizmos::Add(GizmosDataPtr data, Color color) {
  data->color = color;
  return rectList.emplace_back(std::move(data));
}

GizmosDataPtr XSuperMapRectGizmos::GetGizmos(int32_t id) const {
  const auto found = std::ranges::find(rectList, id, &XSuperMapRectGizmosData::id);
  return found == rectList.end() ? nullptr : *found;
}

void XSuperMapRectGizmos::UpdateViewRect(const Engine::Rect& rect) {
  if (mViewRectData) {
    // Changes the listed record in place, so that moving the view does not add a new shape each
    // time.
    mViewRectData->SetRect(rect);
  } else {
    mViewRectData = AddNewRect(-1, {1, 0, 0}, rect);
  }
}

void XSuperMapRectGizmos::RemoveGizmos(int32_t rectId) {
  std::erase_if(rectList, [rectId](const GizmosDataPtr& data) { return data->id == rectId; });
}

ENGINE_CLASS(XSuperMapRectGizmos);

}  // namespace XFrameWork::SuperMap
