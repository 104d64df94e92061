#pragma once

#include "engine/gfx/Camera.h"
#include "render/post/PostEffectBlur.h"

namespace XFrameWork {

// What a snapshot draws: nothing, the scene camera, or the UI camera on top of that.
enum class PostCameraType { Cache, Scene, UI };

// Runs post effects on the picture of its object's camera. They do not chain: each reads the camera's
// picture, and the last to draw wins. The static members take snapshots, and need no component.
class PostProcess final : public Engine::Component, public Engine::ImageEffect {
 public:
  using Texture = Engine::Handle<Engine::RenderTexture>;

  static Engine::Handle<PostProcess> Get(Engine::SceneObject& go, bool bAutoCreate = true);

  // The effect fades in over `postTime`, out again over `reverseTime`, and then calls back. A blur may also
  // be shown again as a simple effect; the other way round is a TypeError.
  void ShowEffectSimple(const std::string& effKey, const PostProcessValueGroup& valueGroup,
                        float postTime = 0, float reverseTime = 0, Engine::LuaFunction callback = {});
  void ShowEffectBlur(const std::string& effKey, const PostProcessValueGroup& valueGroup, float postTime = 0,
                      float reverseTime = 0, Engine::LuaFunction callback = {});
  // With `bRemvePost`, a host that has no effect left is destroyed inside the call.
  void HidePostEffect(const std::string& effKey, bool bRemvePost = true);

  bool DoEnable(bool isOnValidate);
  // The effects stay, but draw nothing until they are shown again.
  void DoDisable();

  void OnCreate() override { mPostDelayTime = PostDelayTime; }
  void OnEnable() override { DoEnable(false); }
  void OnUpdate() override;
  void OnDisable() override { DoDisable(); }
  void OnDestroy() override { DoDisable(); }
  void OnRenderImage(Engine::RenderTexture& source, Engine::RenderTexture& destination) override;

  // Takes a snapshot into the shared source texture.
  static void InitRenderTexture(PostCameraType camType);
  // Both take one through an effect into the shared destination, and give that with one more user. Who keeps
  // it calls ReleaseCurrentTexture, and ReleaseTemporary later; who is done with it, ReleaseRenderTexture.
  static Texture GetSimpleTexture(PostCameraType camType, const std::string& effKey);
  static Texture GetBlurTexture(PostCameraType camType, const BlurSettings& blur);
  // `desRT` takes the place of the shared destination.
  static void UpdateBlurTexture(const Texture& desRT, PostCameraType camType, const BlurSettings& blur);
  // Without a destination it takes a temporary one, which is the caller's.
  static Texture BlitSimpleTexture(const std::string& effKey, Engine::RenderTexture& srcRT, Texture desRT);
  static void ReleaseCurrentTexture();
  static void ReleaseRenderTexture();
  static void ReleaseTemporary(const Texture& rt) { Engine::RenderTexture::ReleaseTemporary(rt); }

  // Narrow the two cameras' culling masks for a snapshot, and put them back. They do not nest.
  static void OnPreRTRender(Engine::LayerMask cullingMask);
  static void OnPostRTRender();

  static void Describe(Engine::Class<PostProcess, Engine::Component>& c);

  // For when no effect draws.
  Engine::Handle<Engine::Material> postMat;
  Engine::Handle<Engine::Camera> postCamera;
  // For the camera's picture, as the effects read it.
  Engine::FilterMode filterMode = Engine::FilterMode::Bilinear;

  // The real seconds for which a picture passes unchanged after a host is created or shows an effect.
  static float PostDelayTime;
  // For backdrop layers: the anchors of an image, and what a sprite's scale is divided by.
  static Engine::Vector2 NotchAnchorMin, NotchAnchorMax;
  static float PostScale;
  // Of the shared textures.
  static int PostWidth, PostHeight;
  static Engine::Handle<Engine::Camera> SceneCamera, UICamera;

 private:
  template <class Effect>
  void Show(PostEffectType type, const std::string& effKey, const PostProcessValueGroup& valueGroup,
            float postTime, float reverseTime, Engine::LuaFunction callback);
  // A copy, since what they log can reach a script.
  std::vector<std::shared_ptr<PostEffectBase>> Effects() const;

  float mPostDelayTime = 0;
  Engine::OrderedMap<std::string, std::shared_ptr<PostEffectBase>> mPostEffectMap;
};

}  // namespace XFrameWork
