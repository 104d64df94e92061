#pragma once

#include "engine/ui/ScrollView.h"

namespace XFrameWork {

// Beside an Engine::ScrollView: ends a fling with an item lined up at the view's edge, and moves the content
// on by one item on request.
class XUIScrollRectForwardMover : public Engine::Component,
                                  public Engine::BeginDragHandler,
                                  public Engine::DragHandler,
                                  public Engine::EndDragHandler {
 public:
  // Brings in the content's child of that index, or what follows it.
  void MoveForwardIndex(int index);
  void StopMove() { mIsStartMove = false; }
  void StartCheck() { mStartCheck |= !mIsStartMove; }

  void OnBeginDrag(Engine::PointerEvent&) override { mIsDragging = true; }
  void OnDrag(Engine::PointerEvent&) override { mIsDragging = true; }
  void OnEndDrag(Engine::PointerEvent& event) override;
  void OnCreate() override { mTarget = GetComponent<Engine::ScrollView>(); }
  void OnDisable() override { mIsDragging = false; }
  void OnUpdate() override;

  static void Describe(Engine::Class<XUIScrollRectForwardMover, Engine::Component>& c);

  // A fling is caught once it is slower than the first of these, unless it is slower than the second.
  float mFilterValue = 100;
  float mFilterMinV = 5;
  // The speed with which a forward move starts.
  float mClickSpeed = 100;
  // An item this near to the edge counts as lined up.
  float mMoveDis = 2;
  // Of the glide.
  Engine::Vector2 mVelocity;
  float mSmoothTime = 2;

 private:
  Engine::Axis FlingAxis() const {
    return mTarget->Scrolls(Engine::kAxisY) ? Engine::kAxisY : Engine::kAxisX;
  }
  void StartFilter();
  float SnapOffset(Engine::Axis axis) const;
  void StartGlide(Engine::Axis axis, float offset, Engine::Vector2 velocity);
  void InertiaUpdate();
  Engine::RectTransform& ItemAt(int index) const;
  // The move that brings the item's far edge to the view's; 0 when it lies before that.
  float GetOffset(int index, Engine::Axis axis) const;
  float OneItemOffset(int index, Engine::Axis axis) const;
  std::optional<float> ForwardOffset(int index, Engine::Axis axis) const;

  Engine::Handle<Engine::ScrollView> mTarget;
  // 0 after a release with a positive speed, 1 after one with a negative speed.
  int mDirection = 0;
  bool mIsStartMove = false;
  bool mIsDragging = false;
  bool mStartCheck = false;
  Engine::Vector2 mEndPos;
};

}  // namespace XFrameWork
