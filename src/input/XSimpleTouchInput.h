#pragma once

#include "input/XFinger.h"

namespace XFrameWork {

// Counts the device's touches, and can play one or two fingers with the mouse: Alt mirrors the second finger
// through a centre, for pinches and twists, and Control moves it in parallel.
class XSimpleTouchInput {
 public:
  int TouchCount() const;
  int getTouchCount(bool realTouch) const;
  // Fills `myFinger`, or a new record, with emulated finger 0 or 1. Null while that finger is not down.
  std::shared_ptr<XFinger> GetMouseTouch(int fingerIndex, std::shared_ptr<XFinger> myFinger);

  Engine::Vector2 GetPointerPosition(int index);
  // (-1, -1) while neither key is held.
  Engine::Vector2 GetSecondFingerPosition();
  Engine::Vector2 GetComplex2finger();
  Engine::Vector2 GetPinchTwist2Finger();

  static void Describe(Engine::Class<XSimpleTouchInput>& c);

 private:
  struct Emulated {
    Engine::Vector2 oldMousePosition;
    int tapCount = 0;
    float lastReportTime = 0;
    // Of the first tap of a series.
    float tapeTime = 0;
  };

  void Hold(XFinger& finger, Emulated& emulated);
  static void Report(XFinger& finger, const Emulated& emulated, Engine::Vector2 delta,
                     Engine::TouchPhase phase);

  std::array<Emulated, 2> mEmulated;
  // Whether a parallel move is under way.
  bool bComplex = false;
  Engine::Vector2 deltaFingerPosition;
  Engine::Vector2 oldFinger2Position;
  Engine::Vector2 complexCenter;
};

}  // namespace XFrameWork
