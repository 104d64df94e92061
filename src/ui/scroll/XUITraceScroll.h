#pragma once

#include "engine/events/Handlers.h"
#include "engine/ui/UIComponent.h"

namespace XFrameWork {

class XUITraceView;

// Which way the items of a trace view run: from the bottom or left edge up or right, or from the top or right
// edge down or left.
enum class UITraceDirection { TOPORRIGHT, LEFTORBOTTOM };

// A scroll area along one axis that moves nothing itself. Drags and inertia move its position within the
// content's length, and each change goes to a content view and a background view, which place their items
// from it. The position's other coordinate is always 0.
class XUITraceScroll : public Engine::UIComponent,
                       public Engine::InitializePotentialDragHandler,
                       public Engine::BeginDragHandler,
                       public Engine::EndDragHandler,
                       public Engine::DragHandler {
 public:
  // The position moved into the content's range; for a content view that runs from the top or the right the
  // range is positive, otherwise negative.
  Engine::Vector2 EnsureInRectangle(Engine::Vector2 position) const;
  void RefreshToTarget() { DoRefreshToTarget(refreshMode, refreshCustom); }
  // Measures the content again. Mode 0 stays where it is; any other goes to the start of item `custom`.
  void DoRefreshToTarget(int mode, int custom);
  virtual void StopMovement() { m_Velocity = {}; }
  Engine::Vector2 CurrentPosition() const { return m_currentPos; }
  int GetConstrainCount() const { return 1; }
  // Neither clamps the position nor tells the views.
  void UpdatePosition(float x, float y);

  Engine::Axis ScrollAxis() const { return IsHorizontal ? Engine::kAxisX : Engine::kAxisY; }
  const Engine::Handle<Engine::RectTransform>& Viewport() const { return m_Viewport; }
  void SetViewport(const Engine::Handle<Engine::RectTransform>& viewport);
  // The viewport, or else its own rectangle.
  Engine::RectTransform& ViewRect() const;
  float ViewLength() const;
  bool IsDragging() const { return m_Dragging; }
  bool IsDragged() const { return m_IsDragged; }

  void OnInitializePotentialDrag(Engine::PointerEvent& event) override;
  void OnBeginDrag(Engine::PointerEvent& event) override;
  void OnEndDrag(Engine::PointerEvent& event) override;
  void OnDrag(Engine::PointerEvent& event) override;

  void Rebuild(Engine::CanvasStage stage) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnLateUpdate() override;
  void OnRectChanged() override { MarkForLayout(); }

  static void Describe(Engine::Class<XUITraceScroll, Engine::UIComponent>& c);

  Engine::Vector2 m_currentPos;
  // x is where the content starts, which is 0, and y its length.
  Engine::Vector2 m_size;
  bool IsHorizontal = false;
  // In units a second.
  Engine::Vector2 m_Velocity;
  // 0 refreshes at the present position, anything else at item `refreshCustom`.
  int refreshMode = 0;
  int refreshCustom = 0;

 private:
  bool Takes(const Engine::PointerEvent& event) const;
  std::optional<Engine::Vector2> PointerInView(const Engine::PointerEvent& event) const;
  void EnsureLayoutHasRebuilt();
  // Sets a position that is already in range, and has the views follow it.
  void MoveTo(Engine::Vector2 position);
  void UpdateViews();
  void Coast(float deltaTime);
  void FollowDrag(float deltaTime);

  Engine::Vector2 m_PointerStartLocalCursor;
  Engine::Vector2 m_ContentStartPosition;
  Engine::Handle<Engine::RectTransform> m_Viewport;
  bool m_Inertia = true;
  // The share of the speed that is left after a second.
  float m_DecelerationRate = 0.135f;
  // A speed below it along an axis stops that axis.
  float mStopThreshold = 1;
  // Scales the time of the deceleration.
  float mSpeedScale = 1;
  // How quickly the release speed follows the drag, per second.
  float mVelocityScale = 10;
  bool m_Dragging = false;
  // Set at either end of a drag, and never cleared.
  bool m_IsDragged = false;
  Engine::Vector2 m_PrevPosition;
  Engine::Handle<XUITraceView> m_ContentView;
  Engine::Handle<XUITraceView> m_BackgroundView;
  bool m_HasRebuiltLayout = false;
};

}  // namespace XFrameWork
