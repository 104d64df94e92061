#pragma once

#include "engine/gfx/Material.h"
#include "engine/ui/RectTransform.h"

namespace XFrameWork {

// Sets up the dissolve material of the image on its object, to start at the top left corner.
class XUIDissolveFromPoint : public Engine::Component {
 public:
  // From the anchored position. Both do nothing before it has started.
  void SetStartPoint(float x, float y);
  void SetThreshold(float t);

  void OnStart() override;

 private:
  Engine::Vector4 CalculateStartPoint(float x, float y) const;

  Engine::Handle<Engine::Material> m_Material;
};

}  // namespace XFrameWork
