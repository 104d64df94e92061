#pragma once

#include "engine/gfx/Material.h"
#include "engine/ui/RectTransform.h"

namespace XFrameWork {

// Keeps "_Area" of its image's material, which is shared, on the rectangle of a target.
class XUIHollowImage : public Engine::Component {
 public:
  // Left, bottom, right and top in the space of `m_Canvas`; zero when that or the target is missing.
  Engine::Vector4 GetTargetRect(const Engine::Handle<Engine::RectTransform>& target) const;
  void SetClipRect(Engine::Vector4 rect);

  void OnCreate() override;
  void OnLateUpdate() override;

  static void Describe(Engine::Class<XUIHollowImage, Engine::Component>& c);

  Engine::Handle<Engine::RectTransform> m_Target;
  Engine::Handle<Engine::Transform> m_Canvas;

 private:
  Engine::Handle<Engine::Material> m_Material;
  Engine::Vector4 oldRect;
};

}  // namespace XFrameWork
