#pragma once

#include "engine/ui/Layout.h"
#include "engine/ui/Scrollbar.h"

namespace Engine {

// Moves a content rectangle inside a view rectangle: by drags, the wheel, inertia and scrollbars, with an
// elastic pull back from beyond the edges. A subclass says what its normalized positions mean. Boxes are in
// the view rectangle's space.
class ScrollArea : public UIComponent,
                   public ILayoutController,
                   public InitializePotentialDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };
  enum class ScrollbarVisibility { Permanent, AutoHide, AutoHideAndExpandViewport };

  bool IsActive() const override { return UIComponent::IsActive() && m_Content; }
  const Handle<RectTransform>& Content() const { return m_Content; }
  void SetContent(const Handle<RectTransform>& content) { m_Content = content; }
  const Handle<RectTransform>& Viewport() const { return m_Viewport; }
  void SetViewport(const Handle<RectTransform>& viewport);
  // The viewport, or else its own rectangle. It is chosen at the first use.
  RectTransform& ViewRect() const;

  bool Scrolls(Axis axis) const { return axis == kAxisX ? m_Horizontal : m_Vertical; }
  void SetScrolls(Axis axis, bool scrolls) { (axis == kAxisX ? m_Horizontal : m_Vertical) = scrolls; }
  void SetMovementType(MovementType type) { m_MovementType = type; }
  bool IsDragging() const { return m_Dragging; }
  virtual void StopMovement() { m_Velocity = {}; }

  float NormalizedPosition(Axis axis);
  // The value is not clamped. A move of 0.01 units or less is not made.
  virtual void SetNormalizedPosition(float value, Axis axis);

  const Handle<Scrollbar>& GetScrollbar(Axis axis) const;
  void SetScrollbar(Axis axis, const Handle<Scrollbar>& bar);
  ScrollbarVisibility GetScrollbarVisibility(Axis axis) const;
  void SetScrollbarVisibility(Axis axis, ScrollbarVisibility visibility);
  float ScrollbarSpacing(Axis axis) const;
  void SetScrollbarSpacing(Axis axis, float spacing);

  void EnsureLayoutHasRebuilt();
  // Measures both boxes. With `updateItems`, UpdateItems may change the content first.
  void UpdateBounds(bool updateItems);

  void OnInitializePotentialDrag(PointerEvent& event) override;
  void OnBeginDrag(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;
  void OnEndDrag(PointerEvent& event) override;
  void OnScroll(PointerEvent& event) override;

  void Rebuild(CanvasStage stage) override;
  void SetLayout(Axis axis) override;
  bool ControlsChildren() const override { return true; }

  void OnEnable() override;
  void OnDisable() override;
  void OnLateUpdate() override;
  void OnRectChanged() override { MarkForLayout(); }

  static void Describe(Class<ScrollArea, UIComponent>& c);

  // In units a second.
  Vector2 m_Velocity;
  // Told the normalized position whenever the view has changed.
  Event<Vector2 /*position*/> m_OnValueChanged;

 protected:
  ScrollArea() = default;

  // These two read the boxes as they were last measured.
  virtual float GetHorizontalNormalizedPosition() = 0;
  virtual float GetVerticalNormalizedPosition() = 0;
  // Scales how far a drag can pull the content past an edge.
  virtual float GetElasticDragRange() { return 1; }
  // True when it has added or removed something; the canvases are then updated at once.
  virtual bool UpdateItems(Bounds /*viewBounds*/, Bounds /*contentBounds*/) { return false; }
  // The spring is at work, that far from the edge.
  virtual bool OnElasticLateUpdate(float /*offset*/) { return false; }
  // May change m_ContentBounds, before it is padded to the view's size.
  virtual bool OnUpdateBounds() { return false; }
  virtual void SetContentAnchoredPosition(Vector2 position);
  // `offset` is how far the content lies past an edge.
  virtual float HandleSize(Axis axis, float offset) const;

  // Whether a new normalized position is only the echo of what the view has just told its bar.
  bool IsUpdatingScrollbars() const { return mUpdatingScrollbars; }
  void MeasureView();
  // Moves the content for a new normalized position.
  void JumpBy(float distance, Axis axis);
  // Moves the content in a way that neither counts as speed nor disturbs a drag.
  void ShiftContent(Vector2 shift);
  void UpdatePrevData();
  void UpdateScrollbars(Vector2 offset);
  void NoteDragStart(const PointerEvent& event);
  std::optional<Vector2> PointerInView(const PointerEvent& event) const;

  Handle<RectTransform> m_Content;
  bool m_Horizontal = true;
  bool m_Vertical = true;
  MovementType m_MovementType = MovementType::Elastic;
  // The spring's smooth time.
  float m_Elasticity = 0.1f;
  bool m_Inertia = true;
  // The share of the speed that is left after a second.
  float m_DecelerationRate = 0.135f;
  float m_ScrollSensitivity = 1;
  Handle<RectTransform> m_Viewport;
  Handle<Scrollbar> m_HorizontalScrollbar;
  Handle<Scrollbar> m_VerticalScrollbar;
  ScrollbarVisibility m_HorizontalScrollbarVisibility = ScrollbarVisibility::Permanent;
  ScrollbarVisibility m_VerticalScrollbarVisibility = ScrollbarVisibility::Permanent;
  float m_HorizontalScrollbarSpacing = 0;
  float m_VerticalScrollbarSpacing = 0;
  // Speeds below it count as none.
  float mStopThreshold = 1;
  // Speeds up the spring and the deceleration.
  float mSpeedScale = 1;
  // How quickly the release speed follows the drag, per second.
  float mVelocityScale = 10;

  Vector2 m_PointerStartLocalCursor;
  Vector2 m_ContentStartPosition;
  Bounds m_ViewBounds;
  // Padded to at least the view's size.
  Bounds m_ContentBounds;
  bool m_Dragging = false;

 private:
  void SetDirtyCaching();
  void MeasureBoxes();
  void PadContentBounds();
  // How far the content, once moved by `delta`, has to go back to lie inside the view.
  Vector2 CalculateOffset(Vector2 delta) const;
  void Coast(Vector2& offset, float deltaTime);
  float CoastAlong(Axis axis, float offset, float deltaTime);
  bool HasViewChanged() const;

  void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, kAxisX); }
  void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, kAxisY); }
  void ListenToScrollbar(Axis axis, bool listens);
  bool IsScrollingNeeded(Axis axis) const;
  void UpdateScrollbarVisibility();
  void UpdateCachedData();
  void FitViewToScrollbars();
  void MakeRoomForScrollbar(Axis axis);
  void UpdateScrollbarLayout();

  mutable Handle<RectTransform> m_ViewRect;
  Vector2 m_PrevPosition;
  Bounds m_PrevContentBounds;
  Bounds m_PrevViewBounds;
  bool m_HasRebuiltLayout = false;
  bool mUpdatingScrollbars = false;
  // By the bar's axis: whether the view takes its place while it is hidden, and how thick it is.
  std::array<bool, 2> mExpandsIntoBar{};
  Vector2 mBarThickness;
};

}  // namespace Engine
