#pragma once

#include "engine/gfx/Material.h"
#include "engine/scene/SceneObject.h"

namespace XFrameWork {

// Gives a height texture to its renderer's own material, for a shader such as "XShader/Sprite3D".
class XSprite3DSetting final : public Engine::Component {
 public:
  void SetHeightTexture(const Engine::Handle<Engine::Texture>& tex);

  void OnCreate() override;

  static void Describe(Engine::Class<XSprite3DSetting, Engine::Component>& c);

  Engine::Handle<Engine::Texture> heightTex;

 private:
  Engine::Handle<Engine::Material> mMaterial;
};

}  // namespace XFrameWork
