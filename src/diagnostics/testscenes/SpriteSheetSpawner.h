#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace XApp {

// For test scenes: lays out as objects the sprites found among the built-in assets at a path, one beside
// the other.
class SpriteSheetSpawner : public Engine::Component {
 public:
  // A picture, or a folder of them.
  std::string spriteSheetPath = "Assets/Res/Map/SuperMap/Atlas/BackGround/MainCity.jpg";
  Engine::Vector2 startPosition{0, 0};
  Engine::Vector2 offset{1, 0};

  // For a scene event (by the message "OnStart") or a developer; the component never calls it itself, which
  // is why it is not the component's first-run step.
  void Spawn();

  static void Describe(Engine::Class<SpriteSheetSpawner, Engine::Component>& c);
};

}  // namespace XApp
