#pragma once

#include "engine/gfx/Sprite.h"
#include "engine/scene/SceneObject.h"

namespace XFrameWork {

// Shows one sprite of a list on an image or a sprite renderer.
class XUIImageStateList : public Engine::Component {
 public:
  // An index outside the list is stored, and changes nothing that is shown.
  void SetState(int index);
  void SetComponent(const Engine::Handle<Engine::Component>& target,
                    const Engine::Handle<Engine::Sprite>& sprite);

  void OnStart() override { SetState(m_state); }

  static void Describe(Engine::Class<XUIImageStateList, Engine::Component>& c);

  std::vector<Engine::Handle<Engine::Sprite>> m_stateList;
  int m_state = 0;
  Engine::Handle<Engine::Component> m_target;
};

}  // namespace XFrameWork
