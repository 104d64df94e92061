/*
 * Turns pointer events into script callbacks, with `isMoving` as the one piece of state between
 * them. A press clears it, a drag step sets it, and the release and the click look at it before
 * they report. Drag callbacks receive the event, the others the scene object.
 */
#include "scene/anim/SkeletonClick.h"

#include "engine/script/Class.h"

namespace XFrameWork {

using namespace Engine;

Handle<SkeletonClick> SkeletonClick::Get(SceneObject& go) { return go.GetOrAddComponent<SkeletonClick>(); }

// By copy, so that a handler may replace the callback that runs it.
void SkeletonClick::Tell(const OnClick& callback) {
  // An empty callback is skipped, so scripts need set only those they want.
  if (const OnClick call = callback) call(GetSceneObject());
}

void SkeletonClick::Tell(const PointerDragDelegate& callback, PointerEvent& event) {
  if (const PointerDragDelegate call = callback) call(event.Share());
}

// Reports a click from code, even when `isMoving` is set.
void SkeletonClick::excuteClick() { Tell(onClick); }

void SkeletonClick::OnPointerDown(PointerEvent& /*event*/) {
  // Cleared here and not on release, because the release and the click both need the answer,
  // whichever comes first.
  isMoving = false;
  Tell(onClickBegin);
}

void SkeletonClick::OnPointerUp(PointerEvent& /*event*/) {
  if (!isMoving) Tell(onClickEnd);
}

void SkeletonClick::OnPointerClick(PointerEvent& /*event*/) {
  if (!isMoving) Tell(onClick);
}

// Does not mark the press as dragged; the first OnDrag does.
void SkeletonClick::OnBeginDrag(PointerEvent& event) { Tell(onBeginDrag, event); }

void SkeletonClick::OnDrag(PointerEvent& event) {
  // Set before the callback runs, so a handler that reads `isMoving` finds it true.
  isMoving = true;
  Tell(onDrag, event);
}

// Leaves `isMoving` set, so a click that follows the drag is still held back.
void SkeletonClick::OnEndDrag(PointerEvent& event) { Tell(onEndDrag, event); }

void SkeletonClick::Describe(Class<SkeletonClick, Component>& c) {
  c.Publish("XApp.SkeletonClick");
  c.Field<&SkeletonClick::onClick>("onClick", Scripted);
  c.Field<&SkeletonClick::onClickBegin>("onClickBegin", Scripted);
  c.Field<&SkeletonClick::onClickEnd>("onClickEnd", Scripted);
  c.Field<&SkeletonClick::onBeginDrag>("onBeginDrag", Scripted);
  c.Field<&SkeletonClick::onDrag>("onDrag", Scripted);
  c.Field<&SkeletonClick::onEndDrag>("onEndDrag", Scripted);
  c.Field<&SkeletonClick::isMoving>("isMoving");
  c.Field<&SkeletonClick::isUISkeleton>("isUISkeleton");
  c.Method<&SkeletonClick::Get>("Get");
  c.Method<&SkeletonClick::excuteClick>("excuteClick");
  c.Method<&SkeletonClick::OnPointerDown>("OnPointerDown");
  c.Method<&SkeletonClick::OnPointerUp>("OnPointerUp");
  c.Method<&SkeletonClick::OnPointerClick>("OnPointerClick");
  c.Method<&SkeletonClick::OnBeginDrag>("OnBeginDrag");
  c.Method<&SkeletonClick::OnDrag>("OnDrag");
  c.Method<&SkeletonClick::OnEndDrag>("OnEndDrag");
}
ENGINE_CLASS(SkeletonClick);

}  // namespace XFrameWork
