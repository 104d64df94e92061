/*
 * Checks that an event's value is read as the kind last written, and gives the enums the text that
 * the error line shows.
 */
#include "worldmap/modules/XSuperMapEventData.h"

#include <fmt/format.h>

#include "engine/base/Log.h"

namespace XFrameWork::SuperMap {

void XSuperMapEventData::ASSERT(Field desire) const {
  using Engine::ToText;
  // A mismatch is only logged: after Set(1.5f), ASSERT(Field::Int32) writes an error, and V_Int32
  // still returns the older integer.
  if (type == desire) return;
  Engine::Log::Error(
      fmt::format("XSuperMapEventData Value Type Mismatch,Event:[{0}] Current[{1}] Desire[{2}]",
                  ToText(EventType), ToText(type), ToText(desire)));
}

ENGINE_ENUM(XSuperMapEventType, "", SetAOIDirty, OnMapSummaryLoadFinish, OnChunkDataLoadFinish,
            OnEntityCreate, OnEntityRemove, OnCamOrthChange, OnAOIPaddingChange, OnResPreloadFinish,
            OnBitmapDataFinish, OnThemeEnter, OnThemeExit, OnBlockAdd, OnBlockRemove);
ENGINE_ENUM(XSuperMapEventData::Field, "", Bool, Float, Int32, Int64, Class, Vector2, Vector3);

}  // namespace XFrameWork::SuperMap
