#pragma once

#include "engine/gfx/SpriteRenderer.h"

namespace XFrameWork {

// A number from 0 to 999 in digit sprites, centred on its object.
class XWorldTxtNumber : public Engine::Component {
 public:
  enum class TpNum { None, One, Two, Three };

  // Another number is an ArgumentError.
  void SetNum(int32_t num);

  static void Describe(Engine::Class<XWorldTxtNumber, Engine::Component>& c);

  // The digit slots 0, 1 and 2, from the left.
  std::vector<Engine::Handle<Engine::SpriteRenderer>> renders;
  // By digit.
  std::vector<Engine::Handle<Engine::Sprite>> sprites;

 private:
  void ApplyLayout(TpNum layout);
  void ShowDigit(int slot, int digit);

  TpNum mTpNum = TpNum::None;
};

}  // namespace XFrameWork
