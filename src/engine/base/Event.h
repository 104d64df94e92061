#pragma once

#include <algorithm>
#include <vector>

#include "engine/base/Callback.h"

namespace Engine {

// An ordered list of callbacks. Raising it walks a snapshot, so handlers may change the list or destroy its
// owner, and it allocates nothing. A handler that throws ends the walk.
template <class... Args>
class Event {
 public:
  using Handler = Callback<void(Args...)>;

  void Add(Handler handler) {
    if (!handler) return;
    std::vector<Handler> handlers = Living();
    handlers.push_back(std::move(handler));
    mHandlers = std::make_shared<const std::vector<Handler>>(std::move(handlers));
  }

  // Takes out the last equal handler.
  bool Remove(const Handler& handler) {
    std::vector<Handler> handlers = Living();
    const auto found = std::find(handlers.rbegin(), handlers.rend(), handler);
    if (found == handlers.rend()) return false;
    handlers.erase(std::next(found).base());
    mHandlers = std::make_shared<const std::vector<Handler>>(std::move(handlers));
    return true;
  }

  void Clear() { mHandlers.reset(); }

  size_t Count() const { return mHandlers ? std::ranges::count_if(*mHandlers, &Handler::operator bool) : 0; }
  explicit operator bool() const { return Count() > 0; }

  void operator()(Args... args) const {
    if (const auto snapshot = mHandlers) {
      for (const Handler& handler : *snapshot) handler(args...);
    }
  }

  // A copy of the handlers, for a caller that guards each call by itself.
  std::vector<Handler> Living() const {
    std::vector<Handler> handlers;
    if (mHandlers) std::ranges::copy_if(*mHandlers, std::back_inserter(handlers), &Handler::operator bool);
    return handlers;
  }

 private:
  std::shared_ptr<const std::vector<Handler>> mHandlers;
};

}  // namespace Engine
