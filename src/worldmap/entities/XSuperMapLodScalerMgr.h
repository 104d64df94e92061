#pragma once

#include "worldmap/modules/XSuperMapBaseModule.h"
#include "worldmap/modules/XSuperMapEventData.h"

namespace XFrameWork::SuperMap {

// Enlarges decorations, and strengthens terrain, as the camera zooms out.
class XSuperMapLodScalerMgr : public XSuperMapBaseModule {
 private:
  // For the entities of one kind.
  template <class Kind>
  struct Scaling {
    // Tells all of them the scale for that orthographic size, if it has changed.
    void Follow(float orth);

    // The layer's LODScaler.
    Vector3 scaler;
    // The last that they were told; 0 before the first.
    float scale = 0;
    bool isAtRest = true;
    // Kept for its memory.
    std::vector<std::shared_ptr<Kind>> entities;
  };

  void OnInit() override;
  void OnMapSummaryLoad(const XSuperMapEventData* e);
  void OnCamOrthChange(const XSuperMapEventData* e);
  void OnEntityCreate(const XSuperMapEventData* e);

  Scaling<ISuperMapDCScaler> mDecorations;
  Scaling<ISuperMapTerrainScaler> mTerrain;
};

}  // namespace XFrameWork::SuperMap
