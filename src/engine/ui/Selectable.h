#pragma once

#include "engine/events/Handlers.h"
#include "engine/ui/Graphic.h"

namespace Engine {

// The base of controls: it is selected by a press, and tints a graphic by its state.
class Selectable : public UIComponent,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler,
                   public SelectHandler,
                   public DeselectHandler {
 public:
  enum class State { Normal, Highlighted, Pressed, Selected, Disabled };

  // Also false under a canvas group that is not interactable.
  bool IsInteractable() const { return mInteractable && mGroupsAllow; }
  void SetInteractable(bool interactable);
  State CurrentState() const;

  // The graphic on its own object, when it has none at its creation.
  const Handle<Graphic>& TargetGraphic() const { return mTargetGraphic; }
  void SetTargetGraphic(const Handle<Graphic>& graphic);
  Color TintOf(State state) const;
  void SetTint(State state, Color tint);

  // Makes its object the event system's selected one.
  void Select();

  void OnPointerDown(PointerEvent& event) override;
  void OnPointerUp(PointerEvent& event) override;
  void OnPointerEnter(PointerEvent&) override { SetFlag(mPointerInside, true); }
  void OnPointerExit(PointerEvent&) override { SetFlag(mPointerInside, false); }
  void OnSelect(EventData&) override { SetFlag(mSelected, true); }
  void OnDeselect(EventData&) override { SetFlag(mSelected, false); }

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnParentChanged() override { OnCanvasGroupChanged(); }
  void OnCanvasGroupChanged() override;

  static void Describe(Class<Selectable, UIComponent>& c);

  // Of a change of tint, in seconds.
  float fadeDuration = 0.1f;

 protected:
  // Whether it is active and interactable, and the event is the left button's or a finger's.
  bool Accepts(const PointerEvent& event) const;
  virtual void ShowState(State state, bool instant);

 private:
  static Color Selectable::*TintField(State state);
  bool GroupsAllow() const;
  void SetFlag(bool& flag, bool value);
  void Refresh(bool instant);

  Handle<Graphic> mTargetGraphic;
  Color mNormalColor = kWhite;
  Color mHighlightedColor{0.96f, 0.96f, 0.96f};
  Color mPressedColor{0.78f, 0.78f, 0.78f};
  Color mSelectedColor{0.96f, 0.96f, 0.96f};
  Color mDisabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  bool mInteractable = true;
  bool mGroupsAllow = true;
  bool mPointerInside = false;
  bool mPointerDown = false;
  bool mSelected = false;
};

}  // namespace Engine
