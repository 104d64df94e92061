#pragma once

#include "engine/gfx/Camera.h"
#include "engine/ui/Slider.h"

namespace XFrameWork {

// An HP bar over a hero. A hit sets the upper bar at once, and the lower "Down" bar trails after it; the
// optional blue and green sticks trail the same way.
class BloodAnimation : public Engine::Component {
 public:
  // `barType` 0 shows the green upper bar, any other the red one.
  void Init(int barType, const Engine::Handle<Engine::Transform>& hero,
            const Engine::Handle<Engine::Camera>& uiCamera, const Engine::Handle<Engine::Camera>& sceneCamera,
            Engine::Vector3 deviationPos);
  void InitBlueBloodStick(const Engine::Handle<Engine::Transform>& root);
  void InitGreenBloodStick(const Engine::Handle<Engine::Transform>& root);
  // At once, without a trail.
  void SetBloodRate(float rate);
  void UpdateBloodRate(float rate);
  void UpdateBlueBloodRate(float rate);
  void UpdateGreenBloodRate(float rate);
  // Forgets the hero and ends the hurt trail.
  void ClearBlood();
  float ComputingTime(bool isAnimation, float timeCount) const;

  void OnEnable() override { Place(); }
  void OnStart() override { Place(); }
  void OnUpdate() override;

  static void Describe(Engine::Class<BloodAnimation, Engine::Component>& c);

  Engine::Handle<Engine::Transform> mHeroTrans;
  // A trail runs its course in 1 / tween_speed seconds.
  float tween_speed = 3;

 private:
  // A slider that moves from one value to another. It holds the end value once there, and keeps running.
  struct Trail {
    Engine::Handle<Engine::Slider> slider;
    float nowRate = 1;
    float startRate = 0;
    float endRate = 0;
    float time = 0;
    bool isAnimation = false;
  };

  static Engine::Handle<Engine::Slider> FindSlider(const Engine::Handle<Engine::Transform>& parent,
                                                   std::string_view path);
  static void SetValue(const Engine::Handle<Engine::Slider>& slider, float value);
  void InitStick(Trail& stick, const Engine::Handle<Engine::Transform>& root, std::string_view background,
                 std::string_view slider);
  void UpdateStick(Trail& stick, float rate);
  void StartTrail(Trail& trail, float end);
  void StepTrails();
  void Place();

  Engine::Vector3 mDeviationPos{0};
  Engine::Handle<Engine::Camera> mUICamera;
  Engine::Handle<Engine::Camera> mSceneCamera;
  Engine::Handle<Engine::Slider> mUpRedSlider;
  Engine::Handle<Engine::Slider> mUpGreenSlider;
  // Its slider is mDownSlider, its now-rate nowRate.
  Trail mHurt;
  Trail mBlue;
  Trail mGreen;
};

}  // namespace XFrameWork
