#pragma once

#include "ui/scroll/XUITraceScroll.h"

namespace XFrameWork {

// On each item of a trace view: knows the index it shows, and passes its drags on to the scroll area.
class XUITraceItem : public Engine::Component,
                     public Engine::BeginDragHandler,
                     public Engine::DragHandler,
                     public Engine::EndDragHandler {
 public:
  bool IsValidtraceScroll() const { return traceScroll && traceScroll->IsActiveAndEnabled(); }

  void OnBeginDrag(Engine::PointerEvent& event) override;
  void OnDrag(Engine::PointerEvent& event) override;
  void OnEndDrag(Engine::PointerEvent& event) override;
  void OnDisable() override;

  static void Describe(Engine::Class<XUITraceItem, Engine::Component>& c);

  Engine::Handle<XUITraceScroll> traceScroll;
  int dataPos = 0;

 private:
  // The pointer that is dragging it.
  std::shared_ptr<Engine::PointerEvent> mDrag;
};

}  // namespace XFrameWork
