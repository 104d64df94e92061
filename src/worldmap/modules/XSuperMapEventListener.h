#pragma once

#include <array>

#include "engine/base/Event.h"
#include "worldmap/modules/XSuperMapEventData.h"

namespace XFrameWork::SuperMap {

// A map's event bus. A send walks the handlers that were there when it began.
class XSuperMapEventListener {
 public:
  // The value may be null. All typed sends share one, so a handler copies what it needs before it sends.
  using Handler = Engine::Callback<void(const XSuperMapEventData*)>;

  void Listen(XSuperMapEventType eventType, Handler func) { HandlersOf(eventType).Add(std::move(func)); }
  // Takes out the last equal handler.
  void Remove(XSuperMapEventType eventType, const Handler& func) { HandlersOf(eventType).Remove(func); }
  void Clear() { *this = {}; }

  void Send(XSuperMapEventType eventType, XSuperMapEventData* eventData = nullptr) {
    if (eventData) eventData->EventType = eventType;
    HandlersOf(eventType)(eventData);
  }
  template <class T>
  requires(!std::is_convertible_v<T, XSuperMapEventData*>) void Send(XSuperMapEventType eventType, T value) {
    mEventData.Set(std::move(value));
    Send(eventType, &mEventData);
  }

 private:
  using Handlers = Engine::Event<const XSuperMapEventData*>;

  Handlers& HandlersOf(XSuperMapEventType eventType) {
    return mEeventDict.at(static_cast<size_t>(eventType));
  }

  XSuperMapEventData mEventData;
  std::array<Handlers, static_cast<size_t>(XSuperMapEventType::OnBlockRemove) + 1> mEeventDict;
};

}  // namespace XFrameWork::SuperMap
