/*
 * Drives a health bar that stays over a hero on the UI. A new rate goes to the front sliders at
 * once, while the slider behind them trails from its old value to the new one; two optional sticks
 * use the same Trail structure. Init finds the sliders and cameras, the Update calls start trails,
 * and OnUpdate steps a trail and then places the bar. Missing sliders are passed over.
 */
#include "scene/hud/BloodAnimation.h"

#include "engine/scene/Time.h"
#include "engine/script/Class.h"
#include "scene/hud/HudPlacement.h"

namespace XFrameWork {

using namespace Engine;

void BloodAnimation::Init(int barType, const Handle<Transform>& hero, const Handle<Camera>& uiCamera,
                          const Handle<Camera>& sceneCamera, Vector3 deviationPos) {
  mHeroTrans = hero;
  mUICamera = uiCamera;
  mSceneCamera = sceneCamera;
  mDeviationPos = deviationPos;
  const Handle<Transform> bars = GetTransform()->Find("Blood1/HP");
  mHurt.slider = FindSlider(bars, "Down");
  mUpRedSlider = FindSlider(bars, "UpRed");
  mUpGreenSlider = FindSlider(bars, "UpGreen");
  const bool green = barType == 0;
  // Type 0 shows the green slider and any other type the red one. Both receive every rate, so
  // either could be shown with the right value.
  if (mUpGreenSlider) mUpGreenSlider->GetSceneObject()->SetActive(green);
  if (mUpRedSlider) mUpRedSlider->GetSceneObject()->SetActive(!green);
  // Places the bar now, so it needn't wait for the first update to reach the hero.
  Place();
}

Handle<Slider> BloodAnimation::FindSlider(const Handle<Transform>& parent, std::string_view path) {
  const Handle<Transform> child = parent ? parent->Find(path) : nullptr;
  return child ? child->GetComponent<Slider>() : nullptr;
}

void BloodAnimation::InitBlueBloodStick(const Handle<Transform>& root) {
  InitStick(mBlue, root, "BlueBg", "BlueSlider");
}

void BloodAnimation::InitGreenBloodStick(const Handle<Transform>& root) {
  InitStick(mGreen, root, "GreenBg", "GreenSlider");
}

void BloodAnimation::InitStick(Trail& stick, const Handle<Transform>& root, std::string_view background,
                               std::string_view slider) {
  if (!root) return;
  const Handle<Transform> stickRoot = root->Find(background);
  if (!stickRoot) return;
  stick.slider = FindSlider(stickRoot, slider);
  // The background is shown only once it has been found; without it the stick keeps its earlier
  // slider, if it had one.
  stickRoot->GetSceneObject()->SetActive(true);
}

void BloodAnimation::SetValue(const Handle<Slider>& slider, float value) {
  if (slider) slider->SetValue(value);
}

// Sets the bar without a trail: front sliders and trailing slider take the rate together. A rate
// of 1.3 counts as 1.
void BloodAnimation::SetBloodRate(float rate) {
  rate = Clamp01(rate);
  mHurt.nowRate = rate;
  SetValue(mUpRedSlider, rate);
  SetValue(mUpGreenSlider, rate);
  SetValue(mHurt.slider, rate);
  // Else a trail of an earlier hit would write its old end value back over this one in every frame.
  mHurt.isAnimation = false;
}

void BloodAnimation::UpdateBloodRate(float rate) {
  mHurt.nowRate = Clamp01(rate);
  // Without both front sliders only nowRate is kept, and no trail starts.
  if (!mUpRedSlider || !mUpGreenSlider) return;
  mUpRedSlider->SetValue(mHurt.nowRate);
  mUpGreenSlider->SetValue(mHurt.nowRate);
  StartTrail(mHurt, mHurt.nowRate);
}

void BloodAnimation::UpdateBlueBloodRate(float rate) { UpdateStick(mBlue, rate); }
void BloodAnimation::UpdateGreenBloodRate(float rate) { UpdateStick(mGreen, rate); }

void BloodAnimation::UpdateStick(Trail& stick, float rate) {
  stick.nowRate = Clamp01(rate);
  if (!stick.slider) return;
  stick.slider->SetValue(stick.nowRate);
  // From the value just set, so the stick holds it.
  StartTrail(stick, stick.nowRate);
}

void BloodAnimation::StartTrail(Trail& trail, float end) {
  // Starts from what the slider shows now, so a second hit during a trail goes on from there
  // without a jump. After a drop from 1 to 0.6 the trail runs from 1 to 0.6.
  trail.startRate = trail.slider ? trail.slider->Value() : 0;
  trail.endRate = end;
  trail.time = 0;
  trail.isAnimation = true;
}

// Without a hero Place returns early, so the bar stays where it last stood. Trails of the sticks
// aren't stopped here.
void BloodAnimation::ClearBlood() {
  mHeroTrans = nullptr;
  mHurt.isAnimation = false;
}

float BloodAnimation::ComputingTime(bool /*isAnimation*/, float timeCount) const {
  // The count is the share of the trail that has passed, not seconds: a tween_speed of 2 and a
  // frame of 0.1 s add 0.2, and it stops at 1.
  return std::min(timeCount + tween_speed * Time::Delta(), 1.f);
}

void BloodAnimation::OnUpdate() {
  StepTrails();
  Place();
}

void BloodAnimation::StepTrails() {
  // One trail at a time, in this order: a stick waits while the hurt trail runs.
  for (Trail* trail : {&mHurt, &mBlue, &mGreen}) {
    if (!trail->isAnimation) continue;
    trail->time = ComputingTime(true, trail->time);
    // From 1 to 0.6 at a time of 0.25 this gives 0.9. The lower bound holds the start value should
    // a negative tween_speed drive the time below 0.
    SetValue(trail->slider,
             trail->startRate + (trail->endRate - trail->startRate) * std::max(trail->time, 0.f));
    return;
  }
}

void BloodAnimation::Place() {
  if (!mHeroTrans || !mUICamera || !mSceneCamera) return;
  const Vector3 hero = mHeroTrans->Position();
  // Only x and y of the hero and the offset count; the point is put at z = 0 before it is
  // converted from the scene camera to the UI camera.
  const Vector3 point(hero.x + mDeviationPos.x, hero.y + mDeviationPos.y, 0);
  GetTransform()->SetPosition(HudPlacement::ToUIWorld(*mUICamera, *mSceneCamera, point));
}

void BloodAnimation::Describe(Class<BloodAnimation, Component>& c) {
  c.Field<&BloodAnimation::mHeroTrans>("mHeroTrans");
  c.Field<&BloodAnimation::tween_speed>("tween_speed");
  c.Method<&BloodAnimation::Init>("Init");
  c.Method<&BloodAnimation::InitBlueBloodStick>("InitBlueBloodStick");
  c.Method<&BloodAnimation::InitGreenBloodStick>("InitGreenBloodStick");
  c.Method<&BloodAnimation::SetBloodRate>("SetBloodRate");
  c.Method<&BloodAnimation::UpdateBloodRate>("UpdateBloodRate");
  c.Method<&BloodAnimation::UpdateBlueBloodRate>("UpdateBlueBloodRate");
  c.Method<&BloodAnimation::UpdateGreenBloodRate>("UpdateGreenBloodRate");
  c.Method<&BloodAnimation::ClearBlood>("ClearBlood");
  c.Method<&BloodAnimation::ComputingTime>("ComputingTime");
}
ENGINE_CLASS(BloodAnimation);

}  // namespace XFrameWork
