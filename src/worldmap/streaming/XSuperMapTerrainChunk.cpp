/*
 * Passes the view over a terrain chunk, and skips the work from the second pass in a row that
 * finds it wholly in view.
 */
#include "worldmap/streaming/XSuperMapTerrainChunk.h"

namespace XFrameWork::SuperMap {

void XSuperMapTerrainChunk::Exit() {
  XSuperMapBaseChunk::Exit();
  // Left true, it would make the next pass after an exit add nothing.
  mIsFullRecast = false;
}

void XSuperMapTerrainChunk::RunPass(const Engine::Rect& viewRect) {
  const Engine::Rect& rect = mChunkBriefData.Rect;
  const bool isInside = viewRect.x <= rect.x && rect.XMax() <= viewRect.XMax() && viewRect.y <= rect.y &&
                        rect.YMax() <= viewRect.YMax();
  const bool wasInside = std::exchange(mIsFullRecast, isInside);
  if (wasInside && isInside) return;
  DropOutOfView(viewRect);
  // When all of it was in view, nothing can be new.
  if (!wasInside) AddNewInView(viewRect);
  mLastViewRect = viewRect;
}

}  // namespace XFrameWork::SuperMap
