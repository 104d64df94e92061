#pragma once

#include "engine/ui/Scrollbar.h"

namespace XFrameWork {

// The toolkit's scrollbar under the framework's name.
class XScrollbar : public Engine::Scrollbar {
 public:
  static void Describe(Engine::Class<XScrollbar, Engine::Scrollbar>& c);
};

// A scrollbar whose handle jumps under the pointer at the press, and does not page.
class XUIScrollBar : public XScrollbar {
 public:
  void OnPointerDown(Engine::PointerEvent& event) override;

  static void Describe(Engine::Class<XUIScrollBar, XScrollbar>& c);
};

}  // namespace XFrameWork
