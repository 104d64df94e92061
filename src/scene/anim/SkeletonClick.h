#pragma once

#include "engine/events/Handlers.h"

namespace XFrameWork {

// Hands the presses, clicks and drags on a skeleton to script callbacks. A press that was dragged reports
// neither its release nor its click.
class SkeletonClick : public Engine::Component,
                      public Engine::PointerDownHandler,
                      public Engine::PointerUpHandler,
                      public Engine::PointerClickHandler,
                      public Engine::BeginDragHandler,
                      public Engine::DragHandler,
                      public Engine::EndDragHandler {
 public:
  using OnClick = Engine::Callback<void(Engine::Handle<Engine::SceneObject>)>;
  using PointerDragDelegate = Engine::Callback<void(std::shared_ptr<Engine::PointerEvent>)>;

  static Engine::Handle<SkeletonClick> Get(Engine::SceneObject& go);

  void excuteClick();

  void OnPointerDown(Engine::PointerEvent& event) override;
  void OnPointerUp(Engine::PointerEvent& event) override;
  void OnPointerClick(Engine::PointerEvent& event) override;
  void OnBeginDrag(Engine::PointerEvent& event) override;
  void OnDrag(Engine::PointerEvent& event) override;
  void OnEndDrag(Engine::PointerEvent& event) override;

  static void Describe(Engine::Class<SkeletonClick, Engine::Component>& c);

  OnClick onClick;
  OnClick onClickBegin;
  OnClick onClickEnd;
  PointerDragDelegate onBeginDrag;
  PointerDragDelegate onDrag;
  PointerDragDelegate onEndDrag;
  // A drag happened during this press.
  bool isMoving = false;
  // For the scripts; nothing here reads it.
  bool isUISkeleton = false;

 private:
  void Tell(const OnClick& callback);
  static void Tell(const PointerDragDelegate& callback, Engine::PointerEvent& event);
};

}  // namespace XFrameWork
