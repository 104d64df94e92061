#pragma once

#include "engine/scene/SceneObject.h"

namespace XFrameWork {

// On a scroll view: tells the particle masks inside it along which axes it clips.
class XUIParticleMaskRect final : public Engine::Component {
 public:
  // Self is both axes, Next is neither.
  enum class UIParticleMaskRectType { Self, Next, Horizontal, Vertical };

  static void Describe(Engine::Class<XUIParticleMaskRect, Engine::Component>& c);

  UIParticleMaskRectType rectType = UIParticleMaskRectType::Self;
};

}  // namespace XFrameWork
