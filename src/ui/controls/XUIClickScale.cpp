/*
 * The object shrinks on a press, and on the release it overshoots slightly before settling at its
 * rest scale. Both targets are factors of originScaleX, not of the current scale, so quick
 * repeated presses do not add up. The press and the release keep separate tweens, and each kills
 * only its own predecessor.
 */
#include "ui/controls/XUIClickScale.h"

#include "engine/script/Class.h"
#include "ui/controls/XUIClickListener.h"

namespace XFrameWork {

using namespace Engine;

Handle<XUIClickScale> XUIClickScale::Get(SceneObject& object) {
  return object.GetOrAddComponent<XUIClickScale>();
}

void XUIClickScale::OnCreate() {
  // A rest scale set by SetOriginScaleX before creation is kept; otherwise the object's own x
  // scale becomes the rest scale.
  if (!bSetOriginScale) originScaleX = GetTransform()->LocalScale().x;
}

void XUIClickScale::OnDestroy() {
  KillTween(downTween);
  KillTween(seqUpTween);
}

void XUIClickScale::SetOriginScaleX(bool bSet, float scaleX) {
  bSetOriginScale = bSet;
  setOriginScale = scaleX;
  // Clearing the flag leaves originScaleX at its last value; the object's scale is not read again
  // here.
  if (bSet) originScaleX = scaleX;
}

bool XUIClickScale::CheckValid() const {
  const Handle<XUIClickListener> listener = GetComponent<XUIClickListener>();
  // Without a listener, or with a disabled one, neither press nor release starts a tween.
  return listener && listener->IsEnabled();
}

void XUIClickScale::OnPointerDown(PointerEvent&) {
  if (!CheckValid()) return;
  KillTween(downTween);
  downTween = Tween::Scale(*GetTransform(), Vector3(originScaleX * clickScaleDown), clickScaleTime)
                  ->SetEase(Ease::OutExpo);
}

void XUIClickScale::OnPointerUp(PointerEvent&) {
  if (!CheckValid()) return;
  // A press tween that still runs is left to finish under the release.
  KillTween(seqUpTween);
  Transform& transform = *GetTransform();
  // The release takes as long as the press, split in two. With a rest scale of 2 and the defaults,
  // it rises to 2.04 in 0.06 seconds and returns to 2 in another 0.06.
  const float half = clickScaleTime / 2;
  seqUpTween =
      Sequence::New()
          ->Append(Tween::Scale(transform, Vector3(originScaleX * clickScaleUp), half)->SetEase(Ease::InExpo))
          ->Append(Tween::Scale(transform, Vector3(originScaleX), half)->SetEase(Ease::OutExpo))
          ->SetTarget(transform);
}

void XUIClickScale::Describe(Class<XUIClickScale, Component>& c) {
  using Self = XUIClickScale;
  c.Publish("XFrameWork.XUIClickScale");
  c.Field<&Self::clickScaleTime>("clickScaleTime");
  c.Field<&Self::clickScaleDown>("clickScaleDown");
  c.Field<&Self::clickScaleUp>("clickScaleUp");
  c.Field<&Self::originScaleX>("originScaleX", Stored);
  c.Field<&Self::seqUpTween>("seqUpTween", Scripted);
  c.Field<&Self::downTween>("downTween", Scripted);
  c.Field<&Self::setOriginScale>("setOriginScale", Stored);
  c.Field<&Self::bSetOriginScale>("bSetOriginScale", Stored);
  c.Method<&Self::Get>("Get");
  c.Method<&Self::SetOriginScaleX>("SetOriginScaleX");
  c.Method<&Self::CheckValid>("CheckValid");
  c.Method<&Self::OnPointerDown>("OnPointerDown");
  c.Method<&Self::OnPointerUp>("OnPointerUp");
}
ENGINE_CLASS(XUIClickScale);

}  // namespace XFrameWork
