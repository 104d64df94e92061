#pragma once

#include <unordered_map>

#include "worldmap/modules/XSuperMapBaseModule.h"

namespace XFrameWork::SuperMap {

// The ground that the scripts have claimed for buildings, on which no decoration is shown.
class XSuperMapClipMgr : public XSuperMapBaseModule, public ISuperMapAOI {
 public:
  // Ignored while the map is paused, and for an id that is in use.
  void AddClicRect(int32_t rectId, const Engine::Rect& clipRect);
  void RemoveClipRect(int32_t rectId);
  void OnViewAOI(Vector3 pos) override;
  // Against the areas that were near the view at the last pass.
  bool IsHitClip(const Engine::Rect& rect) const {
    return std::ranges::any_of(mViewClipList, [&](const Engine::Rect& clip) { return clip.Overlaps(rect); });
  }

  // For debugging.
  static void ShowGizmos(int32_t rectId, const Engine::Rect& rect);
  static void RemoveGizmos(int32_t rectId);

 private:
  void OnInit() override {}

  std::vector<Engine::Rect> mViewClipList;
  std::unordered_map<int32_t, Engine::Rect> mRectDict;
};

}  // namespace XFrameWork::SuperMap
