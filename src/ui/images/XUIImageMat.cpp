/*
 * Runs one transition at a time, on a float property or on the y offset of a texture. Begin stores
 * both ends and the duration, and OnUpdate then moves the clock and writes the value between them
 * until the clock has passed the duration. A float goes to the material that the image has at that
 * moment, an offset to the one held in `mat`.
 */
#include "ui/images/XUIImageMat.h"

#include "engine/scene/Time.h"
#include "engine/script/Class.h"
#include "ui/images/Pictures.h"

namespace XFrameWork {

using namespace Engine;

constexpr const char* kMovingTexture = "_tex";
constexpr float kMoveSeconds = 0.5f;
constexpr float kOffsetPerIndex = 0.01f;

Handle<XUIImageMat> XUIImageMat::Get(SceneObject& object) { return object.GetOrAddComponent<XUIImageMat>(); }

UIImage& XUIImageMat::RequireImage() {
  if (!imagerMat) imagerMat = GetComponent<UIImage>();
  return Require(imagerMat, "the image on the object of an XUIImageMat");
}

void XUIImageMat::OnSetFloatVlaue(const std::string& key, float value) {
  RequireImage().GetMaterial()->SetFloat(key, value);
}

void XUIImageMat::OnSetLerpVlaue(const std::string& key, float value, float value2, float time) {
  // Shows the start value at once, and finds the image on the way, without which OnUpdate does
  // nothing.
  OnSetFloatVlaue(key, value);
  _keyStr = key;
  Begin(Transition::Float, value, value2, time);
}

void XUIImageMat::CutIndexMaterial(int index) {
  UIImage& image = RequireImage();
  if (const Handle<Material> material = At(materialArr, index)) image.SetMaterial(material);
}

void XUIImageMat::UpdateMove(int, int index2) {
  const UIImage& image = RequireImage();
  if (!mat) mat = image.GetMaterial();
  // Starting from the present offset lets a slide replace another without a jump. An `index2` of 3
  // ends at 0.03.
  Begin(Transition::Offset, mat->GetTextureOffset(kMovingTexture).y, index2 * kOffsetPerIndex, kMoveSeconds);
}

void XUIImageMat::Begin(Transition transition, float from, float to, float seconds) {
  mTransition = transition;
  _currentLerpTime = 0;
  // A negative time counts as zero, for which CurrentValue gives the end value without dividing.
  _lerpTime = std::max(0.f, seconds);
  _lerpVlaue1 = from;
  _lerpVlaue2 = to;
}

void XUIImageMat::OnStart() { mat = Pictures::MaterialBeside(*this); }

void XUIImageMat::OnUpdate() {
  // Before the first transition both times are zero and get past this test, but the kind None then
  // matches neither update.
  if (!imagerMat || _currentLerpTime > _lerpTime) return;
  if (mTransition == Transition::Float) UpdateFloat();
  if (mTransition == Transition::Offset) UpdateOffset();
}

// With `_times` at 2, a transition of one second takes half a second; at 0 it stands still.
void XUIImageMat::Advance() { _currentLerpTime += Time::Delta() * _times; }

float XUIImageMat::CurrentValue() const {
  return _lerpTime > 0 ? Lerp(_lerpVlaue1, _lerpVlaue2, _currentLerpTime / _lerpTime) : _lerpVlaue2;
}

void XUIImageMat::UpdateFloat() {
  Advance();
  imagerMat->GetMaterial()->SetFloat(_keyStr, CurrentValue());
}

void XUIImageMat::UpdateOffset() {
  if (mat) mat->SetTextureOffset(kMovingTexture, {0, CurrentValue()});
  Advance();
}

void XUIImageMat::Describe(Class<XUIImageMat, Component>& c) {
  c.Publish("XFrameWork.XUIImageMat");
  c.Field<&XUIImageMat::materialArr>("materialArr");
  c.Method<&XUIImageMat::Get>("Get");
  c.Method<&XUIImageMat::OnSetFloatVlaue>("OnSetFloatVlaue");
  c.Method<&XUIImageMat::OnSetLerpVlaue>("OnSetLerpVlaue");
  c.Method<&XUIImageMat::OnSkipVlaue>("OnSkipVlaue");
  c.Method<&XUIImageMat::CutIndexMaterial>("CutIndexMaterial");
  c.Method<&XUIImageMat::UpdateMove>("UpdateMove");
}
ENGINE_CLASS(XUIImageMat);

}  // namespace XFrameWork
