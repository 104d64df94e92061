#pragma once

#include "engine/base/Callback.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/scene/SceneObject.h"

namespace XFrameWork {

// The fog of war of a map, which lies while this is enabled. Positions are the ground's x and z. Its fades
// run on the render manager, so they go on while it is disabled; each stops the last of its kind.
class XToonFogSetting final : public Engine::Component {
 public:
  using Color = Engine::Color;
  using Vector2 = Engine::Vector2;
  // The opposite corners of a rectangle, or the four of a quadrilateral.
  using Region = std::vector<Vector2>;

  // These open the fog, or with `isClearRange` close it again.
  void SetMaskCircle(Vector2 orgPoint, float radius, float maskIntensity = 1, bool isClearRange = false);
  void SetMaskRange(const std::optional<Region>& posList, float maskIntensity = 1, bool isClearRange = false,
                    float duration = 0);
  void ClearMaskAll();
  void SetMaskColor(Color col) { mMaskColor = col; }
  void SetMaskChannel(Engine::Vector3 vec3);

  // Each sends some of the fields to the screen-fog feature.
  void UpdateMain();
  void UpdateMask();
  void UpdateEmission();
  void UpdateFogWeatherIntensity();

  void PlayMainFog(Color fogCol, float fogVal, Color emissionCol, float emissionVal, float duration,
                   Engine::Callback<void()> endCall);
  // Between equal intensities it does nothing, and never calls back.
  void PlayWeatherFog(float fromIntensity, float toIntensity, float duration,
                      Engine::Callback<void()> endCall);

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  static void Describe(Engine::Class<XToonFogSetting, Engine::Component>& c);

  // These three are read at creation.
  Engine::Handle<Engine::Texture> fogTexture;
  Color maskColor{1, 0, 0};
  int autoMaskTextureSize = 1024;
  // A position lies in the mask at (position + start) * (autoMaskTextureSize / fogSize), in whole division.
  int fogSize = 1024;
  int fogStartX = 0;
  int fogStartY = 0;
  Color mainColor = Engine::kWhite;
  Engine::Vector4 mainTiling{1};
  Engine::Vector4 mainSpeed{1};
  float fogIntensity = 1;
  float fogWeatherIntensity = 0;
  Color emissionColor = Engine::kBlack;
  float emissionIntensity = 1;
  Engine::Vector3 maskChannel{1};
  // For the scripts' own use.
  bool testFog = false;
  float maskPowValue = 1.5f;
  Engine::TextureFormat autoMaskTextureFormat = Engine::TextureFormat::R8;

 private:
  struct RangeFade {
    Region posList;
    float intensity;
    bool isClearRange;
  };

  void UpdateAll();
  float Scale() const;
  Vector2 ToMask(Vector2 position, float scale) const;
  Color Ink(bool isClearRange) const { return isClearRange ? Engine::kBlack : mMaskColor; }
  void InnerSetMaskRange(const Region& posList, Color maskCol, float scaleSize);
  void SetMaskRectangle(Vector2 pos0, Vector2 pos1, Color maskCol);
  void SetMaskQuad(const std::array<Vector2, 4>& corners, Color maskCol);
  // As members, both end with this component.
  Engine::Task FadeFeature(float duration, Engine::Callback<void(float)> show,
                           Engine::Callback<void()> endCall);
  Engine::Task FadeRange(Region posList, Color maskCol, float scale, float intensity, float duration);

  Color mMaskColor{1, 0, 0};
  Engine::Handle<Engine::RenderTexture> mMaskTexture;
  // Its own flag, since a script can destroy the texture.
  bool mHoldsMask = false;
  // The one in progress.
  std::optional<RangeFade> mRangeFade;
  Engine::Task mCoMainFog;
  Engine::Task mCoWeatherFog;
  Engine::Task mCoSetMask;
};

}  // namespace XFrameWork
