/*
 * Shows a number with one to three digit sprites. SetNum picks a layout by the count of digits,
 * has ApplyLayout arrange the slots when that count changes, and has ShowDigit fill them.
 */
#include "scene/world/XWorldTxtNumber.h"

#include "engine/script/Class.h"

namespace XFrameWork {

using namespace Engine;

namespace {

// The x of each shown slot in local units, by the number of digits.
constexpr std::array<std::array<float, 3>, 3> kSlotX{{{0}, {-0.081f, 0.094f}, {-0.175f, 0, 0.175f}}};

}  // namespace

void XWorldTxtNumber::SetNum(int32_t num) {
  if (num < 0 || num > 999) throw ArgumentError("num", Concat(num, " is not a number from 0 to 999"));
  // 9 takes one slot, 10 and 99 take two, and 100 takes three.
  const TpNum layout = num < 10 ? TpNum::One : num > 99 ? TpNum::Three : TpNum::Two;
  // The layout starts as None, so the first number is sure to be laid out. It is stored after
  // ApplyLayout, so a throw there makes the next call try again.
  if (layout != mTpNum) {
    ApplyLayout(layout);
    mTpNum = layout;
  }
  switch (layout) {
    case TpNum::One: ShowDigit(0, num); break;
    case TpNum::Two:
      ShowDigit(0, num / 10);
      ShowDigit(1, num % 10);
      break;
    default:
      ShowDigit(0, num / 100);
      // 305 gives 3, then 30 % 10 = 0, then 5.
      ShowDigit(1, num / 10 % 10);
      ShowDigit(2, num % 10);
  }
}

void XWorldTxtNumber::ApplyLayout(TpNum layout) {
  const int shown = static_cast<int>(layout);
  // Visits unused slots too, to hide them, so all three renderers must be present even for one
  // digit.
  for (int slot = 0; slot < 3; ++slot) {
    SpriteRenderer& render = Require(At(renders, slot), "a digit renderer");
    render.GetSceneObject()->SetActive(slot < shown);
    if (slot < shown) render.GetTransform()->SetLocalPosition({kSlotX[shown - 1][slot], 0, 0});
  }
}

void XWorldTxtNumber::ShowDigit(int slot, int digit) {
  Require(At(renders, slot), "a digit renderer").SetSprite(At(sprites, digit));
}

void XWorldTxtNumber::Describe(Class<XWorldTxtNumber, Component>& c) {
  c.Publish("XFrameWork.XWorldTxtNumber");
  c.Field<&XWorldTxtNumber::renders>("renders");
  c.Field<&XWorldTxtNumber::sprites>("sprites");
  c.Method<&XWorldTxtNumber::SetNum>("SetNum");
}
ENGINE_CLASS(XWorldTxtNumber);

}  // namespace XFrameWork
