/*
 * Makes a material on demand and replaces it once its handle or its shader tests empty.
 */
#include "render/KeptMaterial.h"

#include "render/XRenderManager.h"

namespace XFrameWork {

using namespace Engine;

const Handle<Material>& KeptMaterial::Get() {
  if (!mMaterial || !mMaterial->GetShader()) {
    // Without a manager there is no shader library to ask, so the engine looks the name up.
    const auto manager = XRenderManager::Instance();
    mMaterial = Material::New(manager ? manager->GetShader(mShaderName) : Shader::Find(mShaderName));
  }
  return mMaterial;
}

}  // namespace XFrameWork
