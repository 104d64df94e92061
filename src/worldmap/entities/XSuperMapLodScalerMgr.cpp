/*
 * Turns the camera's orthographic size into a scale for decorations and for terrain. The map
 * summary brings each kind's scaler, and camera and entity events are listened to after that, if a
 * scaler calls for it. Camera changes reach the live entities through Follow; a decoration created
 * later gets the current scale from its create event.
 */
#include "worldmap/entities/XSuperMapLodScalerMgr.h"

#include "worldmap/XSuperMapHelper.h"
#include "worldmap/entities/XSuperMapECS_DCEntity.h"
#include "worldmap/entities/XSuperMapEntityMgr.h"

namespace XFrameWork::SuperMap {

using Engine::Bind;

// The scale grows from 1 at size x to 1 + z at size y, and stays there beyond. With a scaler of
// (10, 20, 0.5), size 15 gives t = 0.5 and a scale of 1.25, and size 30 gives 1.5.
template <class Kind>
void XSuperMapLodScalerMgr::Scaling<Kind>::Follow(float orth) {
  // Equal ends divide by zero on purpose: the scale then jumps as soon as the size has passed them.
  const float t = (orth - scaler.x) / (scaler.y - scaler.x);
  // Written as a negation so that NaN counts as rest too, which is what equal ends give when the
  // size is exactly on them.
  const bool wasAtRest = std::exchange(isAtRest, !(t > 0));
  // At rest twice running there is nothing to tell. The step back to rest still passes, to bring
  // the entities to 1.
  if (wasAtRest && isAtRest) return;
  const float wanted = isAtRest ? 1 : std::min(t, 1.f) * scaler.z + 1;
  if (Engine::Approximately(wanted, scale)) return;

  scale = wanted;
  if (const auto manager = XSuperMap::CurrentModule<XSuperMapEntityMgr>()) manager->GatherEntity(entities);
  for (const auto& entity : entities) entity->SetLodScale(scale);
  // Lets go of the entities, so that the list does not keep removed ones alive.
  entities.clear();
}

void XSuperMapLodScalerMgr::OnInit() {
  XSuperMapHelper::Listen(XSuperMapEventType::OnMapSummaryLoadFinish,
                          Bind<&XSuperMapLodScalerMgr::OnMapSummaryLoad>(this));
}

void XSuperMapLodScalerMgr::OnMapSummaryLoad(const XSuperMapEventData* e) {
  const auto summary = e ? e->Value<const XSuperMapSummary>() : nullptr;
  if (!summary) return;
  for (const XSuperMapData& layer : summary->MapBrief) {
    if (layer.Type == XSuperMapDataType::Terrain) mTerrain.scaler = layer.LODScaler;
    if (layer.Type == XSuperMapDataType::Decorate) mDecorations.scaler = layer.LODScaler;
  }
  if (mTerrain.scaler.x > 0 || mDecorations.scaler.x > 0) {
    XSuperMapHelper::Listen(XSuperMapEventType::OnCamOrthChange,
                            Bind<&XSuperMapLodScalerMgr::OnCamOrthChange>(this));
    XSuperMapHelper::Listen(XSuperMapEventType::OnEntityCreate,
                            Bind<&XSuperMapLodScalerMgr::OnEntityCreate>(this));
  }
}

void XSuperMapLodScalerMgr::OnCamOrthChange(const XSuperMapEventData* e) {
  if (!e || !mRunning) return;
  mDecorations.Follow(e->V_Float());
  mTerrain.Follow(e->V_Float());
}

void XSuperMapLodScalerMgr::OnEntityCreate(const XSuperMapEventData* e) {
  // The scale is 0 until Follow has set one, and a new decoration then keeps the scale it has.
  if (!e || mDecorations.scale < 0.5f) return;
  if (const auto decoration = e->Value<XSuperMapECS_DCEntity>()) decoration->SetLodScale(mDecorations.scale);
}

}  // namespace XFrameWork::SuperMap
