/*
 * Runs a theme chunk's pass and announces the theme when the centre of the view has moved into
 * another chunk.
 */
#include "worldmap/streaming/XSuperMapThemeChunk.h"

namespace XFrameWork::SuperMap {

void XSuperMapThemeChunk::RunPass(const Engine::Rect& viewRect) {
  DropOutOfView(viewRect, true);
  AddNewInView(viewRect);
  // Last, since it reaches a script, which can make the chunk exit.
  CheckThemeChunkMoveEnter();
}

void XSuperMapThemeChunk::CheckThemeChunkMoveEnter() const {
  const auto file = std::static_pointer_cast<const XSuperMapThemeChunkData>(mChunkData);
  XSuperMap* const map = XSuperMap::Current.get();
  if (file->ThemeType != ThemeMapType::ThemeMap || !map || map->StayThemeChunkId == file->ChunkId) return;
  if (!mChunkBriefData.Rect.Contains({map->ViewEditPos.x, map->ViewEditPos.z})) return;
  // Set before the event goes out, so that a pass started by a listener returns early above and
  // does not announce the chunk twice.
  map->StayThemeChunkId = file->ChunkId;
  XSuperMapHelper::Send(XSuperMapEventType::OnThemeEnter, file);
}

}  // namespace XFrameWork::SuperMap
