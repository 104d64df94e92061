#pragma once

#include "engine/ui/Toggle.h"

namespace XFrameWork {

// The toolkit's toggle with a click handler for the scripts, whose check mark fades as a whole subtree.
class XUIToggle : public Engine::Toggle {
 public:
  using PointerHandler = Engine::Callback<void(Engine::Handle<Engine::SceneObject>, Engine::PointerEvent&)>;

  // After the toggle has flipped.
  void OnPointerClick(Engine::PointerEvent& eventData) override;

  static void Describe(Engine::Class<XUIToggle, Engine::Toggle>& c);

  PointerHandler OnClickHandler;

 protected:
  void PlayEffect(bool instant) override;
};

}  // namespace XFrameWork
