#pragma once

#include "ui/text/XUIText.h"

namespace XFrameWork {

// A floating combat text: once started it rises along its own up axis, and may grow, shrink and fade. It
// never ends by itself; the scripts destroy it.
class HUD : public Engine::Component {
 public:
  enum class FontType { Hurt, Crit, Heal, Buff };
  // Bits of `husType`.
  static constexpr int kEnlarge = 2;
  static constexpr int kReduce = 4;
  static constexpr int kFadeOut = 8;

  // `FontSize` is a scale factor, applied when it is 1 or more. `Time` and `DelayTime` are only kept.
  void Init(float Speed, float Time, float DelayTime, int fontType, float FontSize, int HUDType);
  // A command, despite its name.
  void IsStart() { isStart = true; }

  void OnUpdate() override;

  static void Describe(Engine::Class<HUD, Engine::Component>& c);

 private:
  void FindTexts();
  void ChangeScale(float step);

  float speed = 0;
  // Seconds since the start; never reset, also not by a second Init.
  float timer = 0;
  float time = 0;
  float delayTime = 0;
  // Flags act only when it is 1 or more.
  int husType = 0;
  Engine::Handle<XUIText> hurtText;
  Engine::Handle<XUIText> critText;
  Engine::Handle<XUIText> healText;
  Engine::Handle<XUIText> buffText;
  FontType curFontType = FontType::Hurt;
  bool isStart = false;
  Engine::Handle<XUIText> _text;
};

}  // namespace XFrameWork
