/*
 * Hosts the effects of one camera, by key, and draws them over its picture. The Show functions
 * create or reuse an effect, hand it values, times and callback, and start it; OnRenderImage then
 * lets it draw until HidePostEffect removes it. Each show also starts a delay, which OnUpdate runs
 * down and during which the picture is merely copied.
 */
#include "render/post/PostProcess.h"

#include "engine/gfx/Graphics.h"
#include "engine/scene/Time.h"
#include "engine/script/Class.h"

namespace XFrameWork {

using namespace Engine;

Handle<PostProcess> PostProcess::Get(SceneObject& go, bool bAutoCreate) {
  return bAutoCreate ? go.GetOrAddComponent<PostProcess>() : go.GetComponent<PostProcess>();
}

// Gives a copy, so that effects can be added or hidden during a walk over it. The shared pointers
// keep them alive meanwhile.
std::vector<std::shared_ptr<PostEffectBase>> PostProcess::Effects() const {
  std::vector<std::shared_ptr<PostEffectBase>> effects;
  for (const auto& [key, effect] : mPostEffectMap) effects.push_back(effect);
  return effects;
}

bool PostProcess::DoEnable(bool /*isOnValidate*/) {
  // Only a camera found here has HDR and MSAA switched off; one that was set from outside keeps
  // its settings.
  if (!postCamera) {
    postCamera = GetComponent<Camera>();
    if (postCamera) postCamera->allowHDR = postCamera->allowMSAA = false;
  }
  for (const auto& effect : Effects()) effect->OnEnable();
  return true;
}

void PostProcess::DoDisable() {
  for (const auto& effect : Effects()) effect->OnDisable();
}

// Unscaled, so the delay also ends while the game's time stands still. It may run below zero, as
// only a positive rest counts.
void PostProcess::OnUpdate() { mPostDelayTime -= Time::UnscaledDelta(); }

void PostProcess::OnRenderImage(RenderTexture& source, RenderTexture& destination) {
  if (mPostDelayTime > 0) return Graphics::Blit(&source, &destination);
  source.filterMode = filterMode;
  auto effects = Effects();
  // Stable, so that effects of equal priority keep the map's order from frame to frame.
  std::ranges::stable_sort(effects, std::greater(), [](const auto& effect) { return effect->priority; });
  bool drew = false;
  // No effect is skipped once another has drawn, since |= evaluates its right side each time. All
  // get the same two textures, not the result of the one before.
  for (const auto& effect : effects) drew |= effect->OnRenderPostEffect(source, destination);
  // The destination must be filled even when no effect drew, so the picture is copied, through
  // postMat if that has a shader.
  if (!drew) Graphics::Blit(&source, &destination, postMat && postMat->GetShader() ? postMat : nullptr);
}

template <class Effect>
void PostProcess::Show(PostEffectType type, const std::string& effKey,
                       const PostProcessValueGroup& valueGroup, float postTime, float reverseTime,
                       LuaFunction callback) {
  mPostDelayTime = PostDelayTime;
  std::shared_ptr<PostEffectBase>& entry = mPostEffectMap[effKey];
  if (!entry) entry = std::make_shared<Effect>(effKey, type, this);
  // This keeps it alive, should its callback hide it.
  const auto effect = std::dynamic_pointer_cast<Effect>(entry);
  // A simple effect cannot serve as a blur. The reverse passes, because PostEffectBlur derives
  // from PostEffectSimple: the blur under that key is then reused.
  if (!effect) throw TypeError(Concat("the effect \"", effKey, "\" is shown already, and is no blur"));
  effect->SetPostValues(valueGroup.values);
  effect->SetPostTime(postTime, reverseTime, std::move(callback));
  // Must come last, as it reads the values and times at once, and without a fade calls the
  // callback before it returns.
  effect->ShowPostEffect();
}

void PostProcess::ShowEffectSimple(const std::string& effKey, const PostProcessValueGroup& valueGroup,
                                   float postTime, float reverseTime, LuaFunction callback) {
  Show<PostEffectSimple>(PostEffectType::Simple, effKey, valueGroup, postTime, reverseTime,
                         std::move(callback));
}

void PostProcess::ShowEffectBlur(const std::string& effKey, const PostProcessValueGroup& valueGroup,
                                 float postTime, float reverseTime, LuaFunction callback) {
  Show<PostEffectBlur>(PostEffectType::Blur, effKey, valueGroup, postTime, reverseTime, std::move(callback));
}

void PostProcess::HidePostEffect(const std::string& effKey, bool bRemvePost) {
  if (const auto* effect = FindValue(mPostEffectMap, effKey)) (*effect)->HidePostEffect();
  mPostEffectMap.erase(effKey);
  // Also reached for an unknown key, so the component goes whenever no effect is left. Nothing may
  // touch a member after this.
  if (bRemvePost && mPostEffectMap.empty()) DestroyNow(this);
}

void PostProcess::Describe(Class<PostProcess, Component>& c) {
  c.Publish("XFrameWork.PostProcess");
  c.Field<&PostProcess::postMat>("postMat");
  c.Field<&PostProcess::postCamera>("postCamera");
  c.Field<&PostProcess::filterMode>("filterMode");
  c.Method<&Get>("Get", Defaults(true));
  c.Method<&PostProcess::ShowEffectSimple>("ShowEffectSimple", Defaults(0, 0, nullptr));
  c.Method<&PostProcess::ShowEffectBlur>("ShowEffectBlur", Defaults(0, 0, nullptr));
  c.Method<&PostProcess::HidePostEffect>("HidePostEffect", Defaults(true));
}
ENGINE_CLASS(PostProcess);
ENGINE_ENUM(PostCameraType, "XFrameWork.PostCameraType", Cache, Scene, UI);

}  // namespace XFrameWork
