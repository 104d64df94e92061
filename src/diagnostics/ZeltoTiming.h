#pragma once

#include "engine/scene/Component.h"

namespace XFrameWork {

// Put on an object to learn from the log which script enables, disables or destroys it.
class ZeltoTiming : public Engine::Component {
 public:
  void OnEnable() override { Report("OnEnable"); }
  void OnDisable() override { Report("OnDisable"); }
  void OnDestroy() override { Report("OnDestroy"); }

 private:
  void Report(std::string_view event) const;
};

}  // namespace XFrameWork
