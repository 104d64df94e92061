/*
 * Shows one of several prepared texts and animates it by hand, frame by frame. Init selects the
 * text and the effects, but nothing moves until IsStart sets the flag. From then on OnUpdate moves
 * the object, adds up the elapsed time and applies the effects chosen by the bits of husType.
 */
#include "scene/hud/HUD.h"

#include "engine/scene/Time.h"
#include "engine/script/Class.h"

namespace XFrameWork {

using namespace Engine;

void HUD::Init(float Speed, float Time, float DelayTime, int fontType, float FontSize, int HUDType) {
  speed = Speed;
  time = Time;
  delayTime = DelayTime;
  husType = HUDType;
  if (GetTransform()->ChildCount() >= 2) FindTexts();
  const std::array<Handle<XUIText>*, 4> variants{&hurtText, &critText, &healText, &buffText};
  // An index outside 0 to 3 keeps the text chosen earlier, though curFontType still takes the
  // number.
  if (fontType >= 0 && fontType < std::ssize(variants)) _text = *variants[fontType];
  curFontType = static_cast<FontType>(fontType);
  if (FontSize >= 1) {
    const Handle<Transform> transform = GetTransform();
    transform->SetLocalScale({FontSize, FontSize, transform->LocalScale().z});
  }
}

void HUD::FindTexts() {
  for (Transform* child : GetTransform()->ChildrenInPlace()) {
    const std::string& name = child->Name();
    if (name == "TextHurt") {
      hurtText = child->GetComponent<XUIText>();
    } else if (name == "TextCrit") {
      critText = child->GetComponent<XUIText>();
    } else if (name == "TextHeal") {
      healText = child->GetComponent<XUIText>();
    } else if (name == "BuffText") {
      for (Transform* inner : child->ChildrenInPlace())
        if (inner->Name() == "PureText") buffText = inner->GetComponent<XUIText>();
    }
  }
}

void HUD::OnUpdate() {
  if (!isStart) return;
  const float delta = Time::Delta();
  const Handle<Transform> transform = GetTransform();
  transform->SetPosition(transform->Position() + transform->Up() * (speed * delta));
  timer += delta;
  if (husType < 1) return;
  // The limit is tested before the step, so the scale can pass 5, or fall below 0 when shrinking,
  // by one frame's step. With both bits set and the scale between the limits, the two steps cancel
  // out.
  if (husType & kEnlarge && transform->LocalScale().x <= 5) ChangeScale(delta);
  if (husType & kReduce && transform->LocalScale().x >= 0) ChangeScale(-delta);
  // The fade lasts one second from the start, whatever time Init was given: at 0.25 seconds alpha
  // is 0.75.
  if (husType & kFadeOut && _text) _text->SetColor(_text->GetColor().WithAlpha(1 - timer));
}

void HUD::ChangeScale(float step) {
  const Handle<Transform> transform = GetTransform();
  const Vector3 scale = transform->LocalScale();
  transform->SetLocalScale({scale.x + step, scale.y + step, scale.z});
}

void HUD::Describe(Class<HUD, Component>& c) {
  c.Publish("XApp.HUD");
  c.Method<&HUD::Init>("Init", Defaults(0.f, 0, 0.f, 0));
  c.Method<&HUD::IsStart>("IsStart");
}
ENGINE_CLASS(HUD);
ENGINE_ENUM(HUD::FontType, "XApp.HUD.FontType", Hurt, Crit, Heal, Buff);

}  // namespace XFrameWork
