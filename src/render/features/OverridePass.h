#pragma once

#include "engine/gfx/RenderContext.h"

namespace XFrameWork {

// Draws some of what a camera sees once more, all with one material.
class OverridePass : public Engine::RenderPass {
 public:
  OverridePass(int event, Engine::Handle<Engine::Material> material);

  // Exactly the geometry queue chooses the opaque objects; any other, the transparent ones.
  void SetFilter(int renderQueue, Engine::LayerMask layerMask);
  void Execute(Engine::RenderContext& context) final;

 protected:
  virtual void WriteValues(Engine::Material& material) const = 0;

 private:
  Engine::DrawSettings mSettings;
};

}  // namespace XFrameWork
