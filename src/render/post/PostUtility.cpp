/*
 * Makes and frees the materials and render textures that post effects draw with, for C++ and
 * scripts alike. A material comes from a shader looked up by the effect's key, first by name and
 * then by asset. Textures come in two kinds with separate ways back: NewTempRT goes with
 * FreeTempRT, and GetTemporary with ReleaseTemporary.
 */
#include "render/post/PostUtility.h"

#include "core/config/XAppConst.h"
#include "core/log/XLog.h"
#include "engine/base/Strings.h"
#include "engine/script/Class.h"
#include "resources/XResourceFinder.h"

namespace XFrameWork {

using Engine::Defaults;
using Engine::Shader;

PostUtility::Material PostUtility::CreateMaterial(const std::string& key) {
  // An empty key gives no material and, unlike a missing shader, no error line.
  if (key.empty()) return nullptr;
  const std::string name = Engine::Concat(PostShaderTitle, key);
  Engine::Handle<Shader> shader = Shader::Find(name);
  if (!shader) {
    // The key "Gray" gives the name "Hidden/Custom/PostProcess/Gray" and the asset
    // "Custom_PostProcess-Gray.shader".
    const std::string asset = Engine::ReplaceAll(PostShaderAsset, "{0}", key);
    shader = XResourceFinder::Sync_FindShader("shader", asset, "").As<Shader>();
  }
  // A shader found by name but not supported ends in the error below; the asset is not tried for
  // it.
  if (shader && shader->IsSupported()) return Engine::Material::New(shader);
  XLog::LogError(shader ? "shader not supported | " : "shader lost | ", name);
  return nullptr;
}

void PostUtility::DestroyMaterial(const Material& mat) { Engine::Destroy(mat); }

PostUtility::RenderTexture PostUtility::NewTempRT(const std::string& title, int width, int height, int depth,
                                                  Engine::TextureFormat format, Engine::FilterMode filterMode,
                                                  Engine::WrapMode wrapMode) {
  // One bad side replaces both: 512 by 0 becomes the design size, not 512 by the design height.
  if (width <= 0 || height <= 0) {
    width = XAppConst::ScreenDesignWidth;
    height = XAppConst::ScreenDesignHeight;
  }
  const RenderTexture rt = Engine::RenderTexture::New(width, height, depth, format);
  rt->filterMode = filterMode;
  rt->wrapMode = wrapMode;
  rt->SetName(title.empty() ? "undefined" : title);
  return rt;
}

void PostUtility::FreeTempRT(const RenderTexture& rt) {
  if (rt) rt->Release();
}

PostUtility::RenderTexture PostUtility::GetTemporary(int width, int height, int depth) {
  return Engine::RenderTexture::GetTemporary(width, height, depth);
}

void PostUtility::Describe(Engine::Class<PostUtility>& c) {
  c.Publish("XFrameWork.PostUtility");
  c.Constant("PostShaderTitle", PostShaderTitle);
  c.Constant("PostShaderAsset", PostShaderAsset);
  c.Method<&CreateMaterial>("CreateMaterial", Defaults(""));
  c.Method<&DestroyMaterial>("DestroyMaterial");
  // Every material has one owner and none is kept under its key, so a key leaves nothing to destroy.
  c.Method<[](std::string_view /*key*/) {}>("DestroyMaterial");
  // A script may call this with no arguments and gets a design-size texture named "undefined".
  c.Method<&NewTempRT>("NewTempRT", Defaults("", 0, 0, 0, Engine::TextureFormat::RGBA32,
                                             Engine::FilterMode::Bilinear, Engine::WrapMode::Clamp));
  c.Method<&FreeTempRT>("FreeTempRT");
  c.Method<&GetTemporary>("GetTemporary", Defaults(0, 0, 0));
  c.Method<&ReleaseTemporary>("ReleaseTemporary");
}
ENGINE_CLASS(PostUtility);

}  // namespace XFrameWork
