/*
 * Collects what one sorting canvas draws by walking the hierarchy below it, and tells the maskable
 * graphics how they are clipped. Refresh repeats the walk only when the structure version differs
 * from the stored one or after Invalidate, but works out the groups' alphas each time. Clip
 * measures the masks and goes over the entries that the walk left. Entries, masks and groups refer
 * to each other by index, and a parent stands before its children in its list.
 */
#include "engine/ui/CanvasContent.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/MaskableGraphic.h"
#include "engine/ui/RectMask.h"

namespace Engine {

void CanvasContent::Refresh() {
  if (mStructureVersion != mOwner.GetRectTransform().StructureVersion()) Collect();
  // One pass is enough, as parents come first: a group of 0.5 inside another of 0.5 ends at 0.25.
  for (Group& group : mGroups)
    group.alpha = group.group->Alpha() * (group.parent < 0 ? 1 : mGroups[group.parent].alpha);
}

void CanvasContent::Collect() {
  const RectTransform& top = mOwner.GetRectTransform();
  // Stored before the walk, because CollectFrom may call Invalidate, and that has to outlast this
  // call.
  mStructureVersion = top.StructureVersion();
  mEntries.clear();
  mMasks.clear();
  mGroups.clear();
  Context context{&mOwner, -1, -1};
  if (top.Parent()) {
    const auto above = CanvasGroup::Governing(*top.Parent()->GetSceneObject());
    // Governing lists the nearest first, while AddGroup needs the index of the parent, so this
    // goes from the outermost inwards.
    for (auto group = above.rbegin(); group != above.rend(); ++group)
      context.group = AddGroup(**group, context.group);
  }
  CollectFrom(top, context);
}

// The context is a copy: what an object adds to it reaches its children, but not its siblings.
void CanvasContent::CollectFrom(const Transform& transform, Context context) {
  const SceneObject& object = *transform.GetSceneObject();
  RectTransform* const rect = RectTransform::Of(&transform);
  if (rect && !AddObject(*rect, object, context)) return;

  int activeChildren = 0;
  for (const Transform* child : transform.ChildrenInPlace()) {
    if (!child->IsOnActiveObject()) continue;
    ++activeChildren;
    CollectFrom(*child, context);
  }
  // A plain transform does not report when its children change places.
  if (!rect && activeChildren > 1) Invalidate();
}

bool CanvasContent::AddObject(RectTransform& rect, const SceneObject& object, Context& context) {
  if (const Handle<Canvas> canvas = object.GetComponent<Canvas>(); canvas && canvas != &mOwner) {
    if (canvas->OverridesSorting() || !canvas->IsActive()) return false;
    context.canvas = canvas.Get();
  }
  const size_t firstEntry = mEntries.size();
  // A mask clips what is below its object, not the graphics beside it, whichever component comes
  // first.
  const int outerMask = context.mask;
  for (Component* component : object.ComponentsInPlace().subspan(1)) {
    if (!component->IsActiveAndEnabled()) continue;
    if (auto* graphic = dynamic_cast<Graphic*>(component)) {
      mEntries.push_back(
          {graphic, dynamic_cast<MaskableGraphic*>(graphic), &rect, context.canvas, outerMask});
    } else if (auto* group = dynamic_cast<CanvasGroup*>(component)) {
      context.group = AddGroup(*group, context.group);
    } else if (dynamic_cast<RectMask*>(component)) {
      mMasks.push_back({&rect, context.mask});
      context.mask = static_cast<int>(mMasks.size()) - 1;
    }
  }
  // A group does cover the graphics on its own object, even those listed before it, so the index
  // is filled in after the loop.
  for (Entry& entry : std::span(mEntries).subspan(firstEntry)) entry.group = context.group;
  return true;
}

int CanvasContent::AddGroup(CanvasGroup& group, int parent) {
  mGroups.push_back({&group, group.IgnoresParentGroups() ? -1 : parent});
  return static_cast<int>(mGroups.size()) - 1;
}

void CanvasContent::MeasureMasks() {
  if (mMasks.empty()) return;
  const RectTransform& space = mOwner.RootCanvas()->GetRectTransform();
  for (Mask& mask : mMasks) {
    const Bounds own = mask.rect->BoundsIn(space);
    mask.common = Rect::FromMinMax(own.Min(), own.Max());
    if (mask.parent < 0) continue;
    // Already cut to its own parent. An outer 0 to 100 and an inner 50 to 150 leave 50 to 100.
    // Masks that lie apart give a negative size, which ClipEntry treats as invalid.
    const Rect& outer = mMasks[mask.parent].common;
    mask.common =
        Rect::FromMinMax(glm::max(mask.common.Min(), outer.Min()), glm::min(mask.common.Max(), outer.Max()));
  }
}

void CanvasContent::Clip() {
  MeasureMasks();
  // By index, since a graphic's steps may have the entries collected again.
  for (size_t i = 0; i < mEntries.size(); ++i) {
    const Entry& entry = mEntries[i];
    if (!entry.maskable || !entry.graphic) continue;
    const bool isMasked = entry.mask >= 0 && entry.maskable->IsMaskable();
    ClipEntry(*entry.maskable, entry.rect->WorldVersion(),
              isMasked ? std::optional(mMasks[entry.mask].common) : std::nullopt);
  }
}

void CanvasContent::ClipEntry(MaskableGraphic& graphic, uint32_t worldVersion, std::optional<Rect> rect) {
  MaskableGraphic::Clipping& told = graphic.mClipping;
  const bool isValid = rect && rect->width > 0 && rect->height > 0;
  const bool isNew = Change(told.rect, rect);
  if (isNew) graphic.SetClipRect(rect.value_or(Rect()), isValid);
  // Without a mask, Cull is no longer called from here, so an earlier culling would otherwise
  // stay.
  if (isNew && !rect) graphic.GetRenderer().SetCulled(false);
  if (!rect) return;
  if (isNew || told.worldVersion != worldVersion || told.rendererVersion != graphic.GetRenderer().Version())
    graphic.Cull(*rect, isValid);
  told.worldVersion = worldVersion;
  // Read again after the calls above, which may raise the version themselves. The older value
  // would bring another Cull next time.
  told.rendererVersion = graphic.GetRenderer().Version();
}

}  // namespace Engine
