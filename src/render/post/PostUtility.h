#pragma once

#include "engine/gfx/Material.h"
#include "engine/gfx/RenderTexture.h"

namespace XFrameWork {

// Materials and textures for post effects.
class PostUtility {
 public:
  using Material = Engine::Handle<Engine::Material>;
  using RenderTexture = Engine::Handle<Engine::RenderTexture>;

  // The key of an effect follows the first, and takes the place of {0} in the second.
  static constexpr std::string_view PostShaderTitle = "Hidden/Custom/PostProcess/";
  static constexpr std::string_view PostShaderAsset = "Custom_PostProcess-{0}.shader";

  // A new one each time, which is the caller's. Empty, with an error line, when there is no working shader.
  static Material CreateMaterial(const std::string& key);
  static void DestroyMaterial(const Material& mat);

  // Not pooled. Without a size it is as large as the design screen.
  static RenderTexture NewTempRT(const std::string& title, int width = 0, int height = 0, int depth = 0,
                                 Engine::TextureFormat format = Engine::TextureFormat::RGBA32,
                                 Engine::FilterMode filterMode = Engine::FilterMode::Bilinear,
                                 Engine::WrapMode wrapMode = Engine::WrapMode::Clamp);
  static void FreeTempRT(const RenderTexture& rt);
  static RenderTexture GetTemporary(int width, int height, int depth = 0);
  static void ReleaseTemporary(const RenderTexture& rt) { Engine::RenderTexture::ReleaseTemporary(rt); }

  // The offsets of a four-tap blur, in texels.
  static std::array<Engine::Vector2, 4> Corners(float off) {
    return {{{-off, -off}, {-off, off}, {off, off}, {off, -off}}};
  }

  static void Describe(Engine::Class<PostUtility>& c);
};

}  // namespace XFrameWork
