#pragma once

#include "engine/events/Handlers.h"

namespace XFrameWork {

class XUICircleScroll;

// On each item of a carousel: knows what it shows and where it stands, and reports clicks.
class XUICircleScrollItem : public Engine::Component, public Engine::PointerClickHandler {
 public:
  void OnPointerClick(Engine::PointerEvent&) override { onClick(posIndex); }

  static void Describe(Engine::Class<XUICircleScrollItem, Engine::Component>& c);

  Engine::Handle<XUICircleScroll> scrollRect;
  int dataIndex = 0;
  // Its place in the row.
  int posIndex = 0;
  Engine::Callback<void(int dataPos)> onClick;
};

}  // namespace XFrameWork
