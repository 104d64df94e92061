#pragma once

#include "engine/gfx/Material.h"

namespace XFrameWork {

// A material of a named shader. It is made when first used, and again when it or its shader has been
// destroyed, as happens when a bundle is unloaded.
class KeptMaterial {
 public:
  explicit KeptMaterial(const char* shaderName) : mShaderName(shaderName) {}

  const Engine::Handle<Engine::Material>& Get();
  void Destroy() { Engine::Destroy(std::exchange(mMaterial, nullptr)); }

 private:
  const char* mShaderName;
  Engine::Handle<Engine::Material> mMaterial;
};

// Its passes 0 and 1 blur one channel across and upward.
inline constexpr const char* kBlurTexShader = "XShader/XShaderBlurTex";

}  // namespace XFrameWork
