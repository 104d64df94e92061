/*
 * Registers the axis choice as a field of the component; XUIParticleMask reads it anew each time
 * it clips by that view.
 */
#include "ui/effects/XUIParticleMaskRect.h"

#include "engine/script/Class.h"

namespace XFrameWork {

using namespace Engine;

void XUIParticleMaskRect::Describe(Class<XUIParticleMaskRect, Component>& c) {
  c.Field<&XUIParticleMaskRect::rectType>("rectType", Stored);
}
ENGINE_CLASS(XUIParticleMaskRect);
ENGINE_ENUM(XUIParticleMaskRect::UIParticleMaskRectType, "", Self, Next, Horizontal, Vertical);

}  // namespace XFrameWork
