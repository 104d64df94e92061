#pragma once

#include "engine/gfx/SpriteRenderer.h"

namespace XFrameWork {

// Feeds a progress from 0 to 1 to the material of its sprite, as "_Progress".
class MapCutUVProgressControl : public Engine::Component {
 public:
  void SetProgress(float newProgress);

  void OnCreate() override { spriteRenderer = GetComponent<Engine::SpriteRenderer>(); }

  static void Describe(Engine::Class<MapCutUVProgressControl, Engine::Component>& c);

  float progress = 0;

 private:
  Engine::Handle<Engine::SpriteRenderer> spriteRenderer;
  Engine::PropertyBlock propBlock;
};

}  // namespace XFrameWork
