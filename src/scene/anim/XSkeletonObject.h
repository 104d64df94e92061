#pragma once

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/Tween.h"

namespace XFrameWork {

// Swaps the material of a skeleton for a flash or fill material, with timed fades of the fill phase, and
// tints it through a property block with a timed return to the defaults.
class XSkeletonObject : public Engine::Component {
 public:
  // With `aniTime` above 0 the fill phase fades in over that many seconds.
  void SetSkeletonMaterial(const Engine::Handle<Engine::Material>& mat, float aniTime);
  // With `aniTime` above 0 the fill phase fades out first.
  void SetDefaultMaterial(float aniTime);
  // With `time` above 0 the defaults come back that many seconds later; a new call starts that wait again.
  void SetSkinColor(Engine::Color color, float fillValue, float skinValue, float time, float aniTime,
                    bool bSetDefault);
  // These change the block; ApplyMatValue gives it to the renderer.
  void ClearMatValue() { mBodyPropertyBlock.Clear(); }
  void ApplyMatValue();
  void SetMatIntValue(const std::string& key, int32_t val) { mBodyPropertyBlock.SetInt(key, val); }
  // The value is whole, as the scripts have always passed it.
  void SetMatFloatValue(const std::string& key, int32_t val);
  void SetMatColorValue(const std::string& key, Engine::Color color) {
    mBodyPropertyBlock.SetColor(key, color);
  }
  void SetMatVector4Value(const std::string& key, Engine::Vector4 value) {
    mBodyPropertyBlock.SetVector(key, value);
  }

  void OnCreate() override { InitSkeleton(); }
  void OnDestroy() override;

  static void Describe(Engine::Class<XSkeletonObject, Engine::Component>& c);

  Engine::Color DefaultFillColor = Engine::kWhite;
  float DefaultFillPhase = 0;
  float DefaultSkinPhase = 0;

 private:
  void InitSkeleton();
  void OnPropertyUpdate(float value);
  void OnFillColorEnd();
  void RestoreDefaultMaterial() { SetDefaultMaterial(0); }
  void StartFade(float from, float to);
  Engine::Task RestoreAfter(float seconds);

  Engine::Color mFillColor = Engine::kWhite;
  float mFillPhase = 0;
  Engine::Handle<Engine::SkeletonAnimation> mSkeletonAnimation;
  Engine::Handle<Engine::MeshRenderer> mMeshRenderer;
  // The renderer's material when this was created.
  Engine::Handle<Engine::Material> mSharedMaterial;
  // Null while the base material shows.
  Engine::Handle<Engine::Material> mCurMaterial;
  Engine::PropertyBlock mBodyPropertyBlock;
  Engine::TweenPtr mPropertyTweener;
  // Seconds.
  float mPropertyAniTime = 0;
  Engine::Task mRestore;
};

}  // namespace XFrameWork
