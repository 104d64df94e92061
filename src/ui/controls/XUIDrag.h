#pragma once

#include "engine/events/Handlers.h"
#include "engine/ui/RectTransform.h"

namespace XFrameWork {

// Lets the user drag a UI element: a copy of it that floats above the window, the element itself, or nothing
// while the scripts hear the drag. A drag that starts in the other direction than `restriction` asks for
// does not begin.
class XUIDrag : public Engine::Component,
                public Engine::InitializePotentialDragHandler,
                public Engine::BeginDragHandler,
                public Engine::EndDragHandler,
                public Engine::DragHandler {
 public:
  enum class DragMode { DragClone, DragCloneHideOrigin, DragOrigin, DragNothing };
  enum class Restriction { None, Horizontal, Vertical };
  using PointerDelegate = Engine::Callback<void(Engine::PointerEvent&)>;

  // The shared container of the copies, a child of `rootParent`.
  static constexpr std::string_view DRAG_ROOT = "DragRoot";

  void OnInitializePotentialDrag(Engine::PointerEvent& eventData) override;
  void OnBeginDrag(Engine::PointerEvent& eventData) override;
  void OnEndDrag(Engine::PointerEvent& eventData) override;
  void OnDrag(Engine::PointerEvent& eventData) override;

  static void Describe(Engine::Class<XUIDrag, Engine::Component>& c);

  PointerDelegate onInitializePotentialDrag;
  PointerDelegate onBeginDrag;
  PointerDelegate onDrag;
  PointerDelegate onEndDrag;
  // Where the container lives; the copying modes need it.
  Engine::Handle<Engine::SceneObject> rootParent;
  DragMode dragMode = DragMode::DragClone;
  // Also centres the direct children of a copy on it.
  bool resetChildPivot = false;
  Restriction restriction = Restriction::None;
  Engine::Handle<Engine::SceneObject> dragRoot;
  Engine::Handle<Engine::RectTransform> dragOrigin;
  // What moves: the copy or the element.
  Engine::Handle<Engine::RectTransform> dragTrans;
  bool isDraging = false;
  bool follow = true;

 private:
  bool Admits(Engine::Vector2 delta) const;
  void PrepareDragItem();
  void MakeCopy();
  Engine::Handle<Engine::SceneObject> FindDragRoot();
  static void CenterOnParent(Engine::RectTransform& rect);
  void Move(const Engine::PointerEvent& eventData);
  void PutAway();
  bool IsCopying() const {
    return dragMode == DragMode::DragClone || dragMode == DragMode::DragCloneHideOrigin;
  }
  static void Call(const PointerDelegate& handler, Engine::PointerEvent& eventData) {
    if (const PointerDelegate called = handler) called(eventData);
  }

  // The begin of the present drag was accepted; a refused one moves nothing and puts nothing away.
  bool mAccepted = false;
  // The copy of the present drag, if one was made.
  Engine::Handle<Engine::SceneObject> mCopy;
};

}  // namespace XFrameWork
