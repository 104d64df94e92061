/*
 * The start of a drag decides whether it is accepted and what moves: the object itself, a copy of
 * it in a shared container, or nothing. OnBeginDrag keeps that decision in mAccepted and the
 * moving rect in dragTrans, OnDrag moves that rect if follow is set, and OnEndDrag removes the
 * copy. The script handlers for drag and end are called even for a refused drag, while the one for
 * the begin is not.
 */
#include "ui/controls/XUIDrag.h"

#include "core/log/XLog.h"
#include "engine/scene/Template.h"
#include "engine/script/Class.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScreenPoints.h"
#include "shell/lua/XLuaBehaviour.h"

namespace XFrameWork {

using namespace Engine;

void XUIDrag::OnInitializePotentialDrag(PointerEvent& eventData) {
  Call(onInitializePotentialDrag, eventData);
}

void XUIDrag::OnBeginDrag(PointerEvent& eventData) {
  mAccepted = Admits(eventData.delta);
  if (!mAccepted) return;
  PrepareDragItem();
  // Raised before the handler, so code that asks during onBeginDrag already sees a running drag.
  isDraging = true;
  Call(onBeginDrag, eventData);
}

void XUIDrag::OnDrag(PointerEvent& eventData) {
  if (follow && mAccepted) Move(eventData);
  Call(onDrag, eventData);
}

void XUIDrag::OnEndDrag(PointerEvent& eventData) {
  // The exchange makes the cleanup run once for each accepted drag. It comes before the handler,
  // so onEndDrag finds dragTrans already cleared if there was a copy, while isDraging is still
  // true.
  if (std::exchange(mAccepted, false)) PutAway();
  Call(onEndDrag, eventData);
  isDraging = false;
}

bool XUIDrag::Admits(Vector2 delta) const {
  const float across = std::abs(delta.x);
  const float along = std::abs(delta.y);
  switch (restriction) {
    // Only the first movement is judged, and a tie passes in both directions. A delta of (3, -4)
    // is refused by Horizontal and accepted by Vertical.
    case Restriction::Horizontal: return across >= along;
    case Restriction::Vertical: return across <= along;
    case Restriction::None: break;
  }
  return true;
}

void XUIDrag::PrepareDragItem() {
  dragOrigin = GetTransform().As<RectTransform>();
  if (dragMode == DragMode::DragNothing) return;
  // A window's own root is always dragged itself, from now on.
  if (GetComponent<XLuaBehaviour>()) dragMode = DragMode::DragOrigin;
  if (dragMode == DragMode::DragOrigin) {
    dragTrans = dragOrigin;
  } else {
    MakeCopy();
  }
}

void XUIDrag::MakeCopy() {
  const Handle<SceneObject> root = FindDragRoot();
  if (!root) {
    // Without a container the copy has no place to go: the drag goes on with nothing to move.
    dragTrans = nullptr;
    return;
  }
  const Handle<Transform> own = GetTransform();
  mCopy = Template::Instantiate(*GetSceneObject(), root->GetTransform());
  const Handle<Transform> copied = mCopy->GetTransform();
  // The copy has a different parent, so it is given the local scale and position of the original
  // explicitly. This must come before the original is hidden below, or the copy would get a scale
  // of zero as well.
  copied->SetLocalScale(own->LocalScale());
  copied->SetLocalPosition(own->LocalPosition());
  dragTrans = copied.As<RectTransform>();
  if (dragTrans) {
    CenterOnParent(*dragTrans);
    if (resetChildPivot) {
      for (const Handle<Transform>& child : dragTrans->Children()) {
        if (const auto rect = child.As<RectTransform>()) CenterOnParent(*rect);
      }
    }
  }
  // The copy must never catch the pointer, nor start a drag of its own.
  for (const Handle<Graphic>& graphic : mCopy->GetComponentsInChildren<Graphic>())
    graphic->SetRaycastTarget(false);
  if (const Handle<XUIDrag> copiedDrag = mCopy->GetComponent<XUIDrag>()) copiedDrag->SetEnabled(false);
  // Hidden by scale and not by deactivation, so the object stays active and its components keep
  // running during the drag.
  if (dragMode == DragMode::DragCloneHideOrigin) own->SetLocalScale(Vector3(0));
}

Handle<SceneObject> XUIDrag::FindDragRoot() {
  if (!rootParent) {
    XLog::LogError("rootParent must set");
    return nullptr;
  }
  // Looks for the container in three steps: the one already known, then a child of that name under
  // rootParent, then a new one. Drags with the same rootParent can so share one container.
  if (dragRoot) return dragRoot;
  const Handle<Transform> parent = rootParent->GetTransform();
  if (const Handle<Transform> found = parent->Find(DRAG_ROOT)) return dragRoot = found->GetSceneObject();
  const Handle<RectTransform> made = RectTransform::New(std::string(DRAG_ROOT), parent);
  made->SetLocalPosition({});
  made->SetLocalScale(Vector3(1));
  // Drawn above the window's other children.
  made->SetAsLastSibling();
  return dragRoot = made->GetSceneObject();
}

void XUIDrag::CenterOnParent(RectTransform& rect) {
  // The size has to be read first, because new anchors and offsets change it. With both anchors on
  // one point, zero offsets collapse the rect, and a size delta equal to the old size restores it:
  // a rect of 200 by 80 ends centred and still 200 by 80.
  const Vector2 size = rect.Size();
  rect.SetPivot({0.5f, 0.5f});
  rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rect.SetOffsets({}, {});
  rect.SetSizeDelta(size);
}

void XUIDrag::Move(const PointerEvent& eventData) {
  if (!dragTrans) return;
  if (dragMode == DragMode::DragOrigin) {
    // Raw screen pixels, whatever the canvas's scale.
    dragTrans->SetLocalPosition(dragTrans->LocalPosition() + Vector3(eventData.delta, 0));
  } else if (const auto world =
                 ScreenPoints::ToWorld(*dragTrans, eventData.position, eventData.PressCamera())) {
    // The copy is placed at the pointer itself, not shifted by the movement, so it jumps there on
    // the first drag event. If the point cannot be converted, it stays where it is.
    dragTrans->SetPosition(*world);
  }
}

void XUIDrag::PutAway() {
  // No copy exists when the object itself was dragged or when no container was found, and then
  // there is nothing to undo.
  if (!IsCopying() || !mCopy) return;
  Destroy(std::exchange(mCopy, nullptr));
  dragTrans = nullptr;
  if (dragMode == DragMode::DragCloneHideOrigin) GetTransform()->SetLocalScale(Vector3(1));
}

void XUIDrag::Describe(Class<XUIDrag, Component>& c) {
  using Self = XUIDrag;
  c.Publish("XFrameWork.XUIDrag");
  c.Field<&Self::onInitializePotentialDrag>("onInitializePotentialDrag", Scripted);
  c.Field<&Self::onBeginDrag>("onBeginDrag", Scripted);
  c.Field<&Self::onDrag>("onDrag", Scripted);
  c.Field<&Self::onEndDrag>("onEndDrag", Scripted);
  c.Field<&Self::rootParent>("rootParent");
  c.Field<&Self::dragMode>("dragMode");
  c.Field<&Self::resetChildPivot>("resetChildPivot");
  c.Field<&Self::restriction>("restriction");
  c.Field<&Self::dragRoot>("dragRoot");
  c.Field<&Self::dragOrigin>("dragOrigin");
  c.Field<&Self::dragTrans>("dragTrans");
  c.Field<&Self::isDraging>("isDraging");
  c.Field<&Self::follow>("follow");
  c.Method<&Self::OnInitializePotentialDrag>("OnInitializePotentialDrag");
  c.Method<&Self::OnBeginDrag>("OnBeginDrag");
  c.Method<&Self::OnEndDrag>("OnEndDrag");
  c.Method<&Self::OnDrag>("OnDrag");
}
ENGINE_CLASS(XUIDrag);
ENGINE_ENUM(XUIDrag::DragMode, "XFrameWork.XUIDrag.DragMode", DragClone, DragCloneHideOrigin, DragOrigin,
            DragNothing);
ENGINE_ENUM(XUIDrag::Restriction, "XFrameWork.XUIDrag.Restriction", None, Horizontal, Vertical);

}  // namespace XFrameWork
