#pragma once

#include "engine/base/Callback.h"
#include "engine/scene/Component.h"

namespace XFrameWork {

// Hands the value changes of the slider on its object to the scripts.
class XUISlider : public Engine::Component {
 public:
  // Listens to the slider on its object, if there is one; the scripts may call it again for a later one.
  void OnCreate() override;
  void OnValueChanged(float value);

  static void Describe(Engine::Class<XUISlider, Engine::Component>& c);

  Engine::Callback<void(float value)> onValueChanged;
};

}  // namespace XFrameWork
