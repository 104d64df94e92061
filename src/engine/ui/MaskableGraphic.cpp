/*
 * Passes a mask's rectangle on to the renderer, as the area to clip to and as a test for whether
 * the graphic shows at all.
 */
#include "engine/ui/MaskableGraphic.h"

#include "engine/script/Class.h"
#include "engine/ui/Canvas.h"

namespace Engine {

void MaskableGraphic::SetClipRect(const Rect& clipRect, bool isValid) {
  // An invalid rectangle clears the clipping; it is Cull that hides the graphic then.
  GetRenderer().SetClipRect(isValid ? std::optional(clipRect) : std::nullopt);
}

void MaskableGraphic::Cull(const Rect& clipRect, bool isValid) {
  const Handle<Canvas> root = GetRootCanvas();
  if (!root) return;
  // The clip rectangle is in the root canvas's space, so the bounds have to be taken there too.
  const Bounds bounds = GetRectTransform().BoundsIn(root->GetRectTransform());
  GetRenderer().SetCulled(!isValid || !clipRect.Overlaps(Rect::FromMinMax(bounds.Min(), bounds.Max())));
}

void MaskableGraphic::Describe(Class<MaskableGraphic, Graphic>& c) {
  c.Publish("Engine.MaskableGraphic");
  c.Field<&MaskableGraphic::mMaskable>("maskable");
}
ENGINE_CLASS(MaskableGraphic);

}  // namespace Engine
